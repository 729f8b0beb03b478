/*
 * Tests how RunStep treats a step that succeeds, throws a CError or throws anything else. The
 * fixture collects Qt log lines and unexpected-step reports into its own lists. SetUp points g_log
 * at the fixture's list, installs collect as the message handler and sets a report callback that
 * joins window, operation and text with slashes. TearDown undoes all three, restoring the earlier
 * handler. A CError must log only a warning, and other exceptions must log a critical message and
 * be reported unless no callback is set.
 */
#include "base/RunStep.h"
#include "base/CError.h"
#include "base/LogCategories.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <stdexcept>

namespace {

QStringList* g_log = nullptr;

void collect(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_log)
        *g_log << QStringLiteral("%1 %2 %3").arg(int(type)).arg(context.category, message);
}

class RunStepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log = &log;
        previous = qInstallMessageHandler(collect);
        SetUnexpectedStepReport([this](const StepPlace& place, const QString& what) {
            reports << QLatin1String(place.window) + QLatin1Char('/') +
                           QLatin1String(place.operation) + QLatin1Char('/') + what;
        });
    }
    void TearDown() override
    {
        // The callback captures this, so it is cleared before the fixture and its lists go away.
        SetUnexpectedStepReport(nullptr);
        qInstallMessageHandler(previous);
        g_log = nullptr;
    }

    QStringList log;
    QStringList reports;
    QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(RunStepTest, ASucceedingStepLeavesNoTrace)
{
    int ran = 0;
    EXPECT_TRUE(RunStep({lcExercises(), "frmTest", "Ask"}, [&] { ++ran; }));
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(RunStepTest, AKnownErrorIsLoggedAsAWarningAndNotReported)
{
    EXPECT_FALSE(RunStep({lcMidi(), "frmKeyboard", "PlayError"}, [] {
        throw CError(0x80040201, QStringLiteral("Device gone at 100%1"),
                     QStringLiteral("sonvek.CMIDI"));
    }));
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].startsWith(QString::number(QtWarningMsg) + QStringLiteral(" aurilo.midi")))
        << log[0].toStdString();
    EXPECT_TRUE(log[0].contains(QStringLiteral(
        "frmKeyboard PlayError failed: Device gone at 100%1 (-2147220991) sonvek.CMIDI")));
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(RunStepTest, AnUnexpectedErrorIsLoggedAndReportedWithItsPlace)
{
    const struct {
        std::function<void()> step;
        const char* what;
    } cases[] = {
        {[] { throw std::runtime_error("index out of range"); }, "index out of range"},
        {[] { throw 42; }, "unknown exception"},
    };
    for (const auto& c : cases) {
        // Both lists are cleared for each case, or the size and equality checks would see the
        // earlier case's entries.
        log.clear();
        reports.clear();
        EXPECT_FALSE(RunStep({lcExercises(), "frmIETest", "AskQuestion"}, c.step));
        ASSERT_EQ(log.size(), 1) << c.what;
        EXPECT_TRUE(log[0].startsWith(QString::number(QtCriticalMsg) +
                                      QStringLiteral(" aurilo.exercises")));
        EXPECT_EQ(reports,
                  QStringList{QStringLiteral("frmIETest/AskQuestion/") + QLatin1String(c.what)});
    }
}

TEST_F(RunStepTest, WithoutAnInstalledReportUnexpectedErrorsAreOnlyLogged)
{
    SetUnexpectedStepReport(nullptr);
    EXPECT_FALSE(RunStep({lcApp(), "frmMain", "UIChange"}, [] { throw std::logic_error("x"); }));
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(reports.isEmpty());
}
