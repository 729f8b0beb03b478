/*
 * Tests the error report dialog opened by ShowErr and ShowErrStr. The fixture fixes the language
 * to English and clears the main window afterwards. reader() returns a driver that copies the
 * report's caption, message, details, owner and close hint into a Seen, then closes the box with
 * its Close button. The expected details show the format being tested: the description, the number
 * in parentheses, CRLF, then "source : form : procedure", and a third line when the error names
 * what failed.
 */
#include "base/CError.h"
#include "text/MainWindowRef.h"
#include "text/TextTable.h"
#include "text/frmError.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

// The first test expects this text to appear as the English message.
constexpr int kNoConnectionText = 1418;

// Everything a test reads off an open report.
struct Seen {
    QString caption;
    QString message;
    QString details;
    QWidget* owner = nullptr;
    // Starts true, so EXPECT_FALSE passes only if the driver really read the flag as cleared.
    bool hasCloseBox = true;
};

class ErrorReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A QApplication must exist before any widget is built.
        TestApplication();
        SetLangSource([] { return Lang::English; });
        LoadAppTitle();
    }
    void TearDown() override
    {
        SetLangSource(nullptr);
        // Clears the fallback owner, so a later test cannot open a box over a main window that was
        // a local of an earlier test.
        SetMainWindow(nullptr);
    }

    // Reads the report and closes it with its Close button.
    ModalDriver<frmError> reader(Seen& seen)
    {
        // The driver is returned as a prvalue and built in place in the caller's variable, so the
        // this captured by its timer lambda stays valid. The captured Seen must outlive the box,
        // which holds because both are locals of the same test.
        return ModalDriver<frmError>([&seen](frmError* box) {
            seen.caption = box->windowTitle();
            seen.message = box->findChild<QLabel*>(QStringLiteral("lblErr"))->text();
            seen.details = box->findChild<QLabel*>(QStringLiteral("lblDetails"))->text();
            seen.owner = box->parentWidget();
            seen.hasCloseBox = box->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            // Closes with the button rather than reject(), so leftOpen() being false shows that
            // Close really closes.
            QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
    }
};

// Converts twips at 15 per pixel, rounded: px(2300) = qRound(153.33) = 153 and px(3900) = 260.
int px(int twips)
{
    return qRound(twips / 15.0);
}

} // namespace

TEST_F(ErrorReportTest, ReportsAnErrorWithItsTextAndDetails)
{
    QWidget owner;
    Seen seen;
    auto driver = reader(seen);
    // The CError carries the number 91, its description and its source, so the details come out as
    // "Object variable not set (91)\r\naurilo : frmKeyboard : PlayStep".
    ShowErr(CError(91, QStringLiteral("Object variable not set"), QStringLiteral("aurilo")),
            kNoConnectionText, QStringLiteral("frmKeyboard"), QStringLiteral("PlayStep"), &owner);
    ASSERT_TRUE(driver.ran());
    EXPECT_FALSE(driver.leftOpen());
    EXPECT_EQ(seen.caption, QStringLiteral("aurilo"));
    EXPECT_EQ(seen.message, QStringLiteral("Unable to establish Internet connection."));
    EXPECT_EQ(seen.details,
              QStringLiteral("Object variable not set (91)\r\naurilo : frmKeyboard : PlayStep"));
    EXPECT_EQ(seen.owner, &owner);
    EXPECT_FALSE(seen.hasCloseBox);
}

TEST_F(ErrorReportTest, WithoutAnErrorTheDetailsHoldAnEmptyDescriptionZeroAndNoSource)
{
    QWidget mainWindow;
    SetMainWindow(&mainWindow);
    Seen seen;
    auto driver = reader(seen);
    // With no owner and no error, the box opens over the main window. The details use an empty
    // description, 0 and an empty source, which gives a line that starts with a blank and a second
    // line that starts with " : ".
    ShowErr(kNoConnectionText, QStringLiteral("modUtilities"), QStringLiteral("auriloWWW"));
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(seen.details, QStringLiteral(" (0)\r\n : modUtilities : auriloWWW"));
    EXPECT_EQ(seen.owner, &mainWindow);
}

TEST_F(ErrorReportTest, ShowErrStrShowsItsOwnTextWithTheRecordedDetails)
{
    Seen seen;
    auto driver = reader(seen);
    // ShowErrStr shows the details recorded here. The 32-bit number prints signed: 0x80040203 −
    // 2^32 = −2147220989.
    ErrDetails(0x80040203, QStringLiteral("Bad file identifier"), QStringLiteral("CArchive"),
               QStringLiteral("frmMain"), QStringLiteral("LoadProfile"));
    ShowErrStr(QStringLiteral("Unable to read configuration file: /tmp/x.p"),
               QStringLiteral("frmMain"), QStringLiteral("LoadProfile"));
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(seen.message, QStringLiteral("Unable to read configuration file: /tmp/x.p"));
    EXPECT_EQ(seen.details, QStringLiteral("Bad file identifier (-2147220989)\r\n"
                                           "CArchive : frmMain : LoadProfile"));
}

TEST_F(ErrorReportTest, ShowsWhatFailedOnAThirdLineWhenTheErrorNamesIt)
{
    Seen seen;
    auto driver = reader(seen);
    // The fourth CError argument names what failed and becomes the third line of the details.
    ShowErr(CError(7, QStringLiteral("Out of memory"), QStringLiteral("CArchive"),
                   QStringLiteral("count of scores")),
            kNoConnectionText, QStringLiteral("frmMain"), QStringLiteral("Load"));
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(seen.details,
              QStringLiteral("Out of memory (7)\r\nCArchive : frmMain : Load\r\ncount of scores"));
}

TEST_F(ErrorReportTest, DetailsButtonUnfoldsAndFoldsTheReport)
{
    struct State {
        int height;
        bool detailsVisible;
        QString more;
    };
    QList<State> states;
    QString close;
    ModalDriver<frmError> driver([&](frmError* box) {
        auto* more = box->findChild<QPushButton*>(QStringLiteral("cmdMore"));
        auto* details = box->findChild<QLabel*>(QStringLiteral("lblDetails"));
        close = box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->text();
        // Records the state before each of three clicks: folded, unfolded, then folded again.
        for (int i = 0; i < 3; ++i) {
            states.append({box->height(), details->isVisible(), more->text()});
            QTest::mouseClick(more, Qt::LeftButton);
        }
        // Esc must close the box on its own, since leftOpen() is checked to be false.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ShowErr(kNoConnectionText, QStringLiteral("frmX"), QStringLiteral("Proc"));
    ASSERT_TRUE(driver.ran());
    EXPECT_FALSE(driver.leftOpen());
    EXPECT_EQ(close, QStringLiteral("Close"));
    ASSERT_EQ(states.size(), 3);
    const State expected[] = {{px(2300), false, QStringLiteral("Details >>")},
                              {px(3900), true, QStringLiteral("<< Details")},
                              {px(2300), false, QStringLiteral("Details >>")}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(states[i].height, expected[i].height) << i;
        EXPECT_EQ(states[i].detailsVisible, expected[i].detailsVisible) << i;
        EXPECT_EQ(states[i].more, expected[i].more) << i;
    }
}

TEST_F(ErrorReportTest, MarkupInTheMessageOrDetailsIsShownAsWritten)
{
    Qt::TextFormat message = Qt::AutoText, details = Qt::AutoText;
    ModalDriver<frmError> driver([&](frmError* box) {
        message = box->findChild<QLabel*>(QStringLiteral("lblErr"))->textFormat();
        details = box->findChild<QLabel*>(QStringLiteral("lblDetails"))->textFormat();
        box->reject();
    });
    // Only the labels' text format is checked, not the rendered result.
    ShowErrStr(QStringLiteral("Unable to read configuration file: /tmp/<i>x</i>.p"),
               QStringLiteral("frmMain"), QStringLiteral("LoadProfile"));
    ASSERT_TRUE(driver.ran());
    EXPECT_EQ(message, Qt::PlainText);
    EXPECT_EQ(details, Qt::PlainText);
}
