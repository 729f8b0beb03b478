/*
 * Tests the history service on a real file in a temporary directory: scores are appended and read
 * back through the service, and the test checks that the answers arrive on the thread running the
 * Qt event loop. Each test queues its requests, then settles the service before it checks what the
 * callbacks captured. The second test hands the service a file that is not a database, and checks
 * that the unavailable handler fires once and that the file's bytes are unchanged.
 */
#include "history/CHistoryService.h"
#include "history/CHistoryStore.h"
#include "history/tests/HistoryFiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// QCoreApplication requires argc and argv to stay valid for its lifetime, so they live at
// namespace scope.
int argc = 1;
char arg0[] = "history_tests";
char* argv[] = {arg0, nullptr};

class HistoryServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Only one application may exist per process. It is made once for the suite and never
        // deleted, so later suites in the same binary reuse it.
        if (!QCoreApplication::instance())
            new QCoreApplication(argc, argv);
    }
    QString file() const { return m_dir.filePath(QStringLiteral("ana.history.sqlite")); }
    // Everything the service was asked, done, and its answers delivered.
    static void settle(CHistoryService& service)
    {
        service.Wait();
        // Wait comes first because the answers are delivered through this thread's event queue,
        // and they only run when events are processed.
        QCoreApplication::processEvents();
    }

    // The directory is removed with its files when the fixture ends, so each test starts without a
    // history file.
    QTemporaryDir m_dir;
};

TEST_F(HistoryServiceTest, AppendsOnItsThreadAndAnswersOnTheCallers)
{
    CHistoryService service(file());
    QStringList failures;
    service.setUnavailableHandler([&](const QString& why) { failures << why; });
    // A type-1 score with one missed item and a type-4 score with none. Read(1) should then list
    // both types but return only the type-1 score and its weak item.
    service.Append(SampleScore(1, 10, 9, 90, 3), {{QStringLiteral("Major 2nd"), ItemOutcome::Missed, 0}});
    service.Append(SampleScore(4, 10, 5, 40, 4), {});
    HistorySnapshot snapshot;
    int answers = 0;
    service.Read(1, [&](const HistorySnapshot& s) {
        snapshot = s;
        ++answers;
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
    });
    settle(service);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(snapshot.available);
    EXPECT_EQ(snapshot.testTypes, (QList<qint32>{1, 4}));
    ASSERT_EQ(snapshot.scores.size(), 1);
    EXPECT_EQ(snapshot.scores[0].mark, 90);
    ASSERT_EQ(snapshot.weakest.size(), 1);
    EXPECT_EQ(snapshot.weakest[0].item, QStringLiteral("Major 2nd"));
    EXPECT_TRUE(failures.isEmpty());
}

TEST_F(HistoryServiceTest, AnUnusableFileIsToldOnceAndNeverWritten)
{
    // 22 bytes repeated 100 times, so the file exists and is not empty.
    const QByteArray garbage = QByteArray("not a database at all ").repeated(100);
    writeFile(file(), garbage);
    QStringList failures;
    {
        CHistoryService service(file());
        service.setUnavailableHandler([&](const QString& why) { failures << why; });
        for (int day = 1; day <= 3; ++day)
            service.Append(SampleScore(1, 1, 1, 100, day), {});
        bool available = true;
        service.Read(0, [&](const HistorySnapshot& s) { available = s.available; });
        settle(service);
        EXPECT_FALSE(available);
    }
    // Three appends and one read still produce a single report.
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(readFile(file()), garbage);
}

} // namespace
