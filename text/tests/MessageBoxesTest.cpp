/*
 * Tests the message, yes/no and error boxes as the program opens them through ShowMessage,
 * AskYesNo and ShowErr. Each test sets up a ModalDriver for the box type it expects, then makes
 * the blocking call. The driver acts on the box once it is shown and rejects any box left open, so
 * a failure cannot hang the run. Boxes are found by the object names their constructors set. The
 * fixture's lang member is read through the language source at every call, so a test changes the
 * language by assigning it.
 */
#include "text/MessageBoxes.h"
#include "text/MainWindowRef.h"
#include "text/TextErrorBox.h"
#include "text/TextTable.h"
#include "text/frmError.h"
#include "text/frmMessBox.h"
#include "text/frmYesNoBox.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

class MessageBoxesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        // The lambda reads lang at each call, not once, so assigning lang later in a test takes
        // effect.
        SetLangSource([this] { return lang; });
        LoadAppTitle();
    }
    void TearDown() override
    {
        SetLangSource(nullptr);
        // Removes the hook that InstallTextErrorBox sets, so missing texts in later tests do not
        // open boxes.
        SetTextErrorHook(nullptr);
        SetMainWindow(nullptr);
    }
    int lang = Lang::English;
};

QString labelText(QWidget* box, const char* name)
{
    auto* label = box->findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label gives "<missing>", so the test fails with a readable value instead of
    // crashing.
    return label ? label->text() : QStringLiteral("<missing>");
}

QPushButton* button(QWidget* box, const char* name)
{
    return box->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

TEST_F(MessageBoxesTest, MessageBoxShowsTheMessageUnderTheGivenTitleOrTheProgramTitle)
{
    struct Case {
        QString title;
        QString caption;
    };
    // An empty title falls back to the program title.
    const Case cases[] = {{QString(), QStringLiteral("aurilo")},
                          {QStringLiteral("Scores"), QStringLiteral("Scores")}};
    for (const Case& c : cases) {
        QString caption, message, close;
        ModalDriver<frmMessBox> driver([&](frmMessBox* box) {
            caption = box->windowTitle();
            message = labelText(box, "lblMess");
            close = button(box, "cmdOK")->text();
            QTest::mouseClick(button(box, "cmdOK"), Qt::LeftButton);
        });
        ShowMessage(QStringLiteral("End of timed exercise."), c.title);
        ASSERT_TRUE(driver.ran());
        EXPECT_FALSE(driver.leftOpen());
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(message, QStringLiteral("End of timed exercise."));
        EXPECT_EQ(close, QStringLiteral("Close"));
    }
}

TEST_F(MessageBoxesTest, MessageBoxClosesWithEnterAndWithEscape)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        ModalDriver<frmMessBox> driver([&](frmMessBox* box) {
            // The key goes to the focused Close button: Return presses it as default and Esc
            // reaches the dialog's reject.
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, key);
        });
        ShowMessage(QStringLiteral("m"));
        EXPECT_TRUE(driver.ran());
        EXPECT_FALSE(driver.leftOpen()) << key;
    }
}

TEST_F(MessageBoxesTest, BoxesOpenOverTheOwnerOrElseTheMainWindow)
{
    QWidget mainWindow, owner;
    SetMainWindow(&mainWindow);
    // Covers both cases: with no owner the boxes open over the main window, otherwise over the
    // given owner.
    for (QWidget* given : {static_cast<QWidget*>(nullptr), &owner}) {
        QWidget* seenMess = nullptr;
        QWidget* seenYesNo = nullptr;
        ModalDriver<frmMessBox> mess([&](frmMessBox* box) {
            seenMess = box->parentWidget();
            box->reject();
        });
        ShowMessage(QStringLiteral("m"), QString(), given);
        ModalDriver<frmYesNoBox> yesNo([&](frmYesNoBox* box) {
            seenYesNo = box->parentWidget();
            box->reject();
        });
        AskYesNo(QStringLiteral("q"), QString(), true, given);
        QWidget* expected = given ? given : &mainWindow;
        EXPECT_EQ(seenMess, expected);
        EXPECT_EQ(seenYesNo, expected);
    }
}

TEST_F(MessageBoxesTest, YesNoBoxCaptionsFollowTheLanguage)
{
    struct Case {
        int lang;
        QString yes;
        QString no;
    };
    const Case cases[] = {
        {Lang::English, QStringLiteral("&Yes"), QStringLiteral("&No")},
        {Lang::Spanish, QStringLiteral("&") + RawText(2207), QStringLiteral("&") + RawText(2208)}};
    for (const Case& c : cases) {
        lang = c.lang;
        QString yes, no, question, caption;
        ModalDriver<frmYesNoBox> driver([&](frmYesNoBox* box) {
            yes = button(box, "cmdYes")->text();
            no = button(box, "cmdNo")->text();
            question = labelText(box, "lblMess");
            caption = box->windowTitle();
            box->reject();
        });
        AskYesNo(QStringLiteral("Delete the scores?"), QStringLiteral("Scores"));
        ASSERT_TRUE(driver.ran());
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(question, QStringLiteral("Delete the scores?"));
        EXPECT_EQ(caption, QStringLiteral("Scores"));
    }
}

TEST_F(MessageBoxesTest, YesNoBoxAnswersByKeysButtonsAndClosing)
{
    enum class Act { Key, ClickYes, ClickNo, Close };
    struct Case {
        const char* what;
        Act act;
        Qt::Key key;
        bool yesDefault;
        bool answer;
    };
    // y and s answer yes even with No focused, and n answers no with Yes focused. Enter follows
    // the default, while Esc and closing answer no.
    const Case cases[] = {
        {"Enter, yes default", Act::Key, Qt::Key_Return, true, true},
        {"Enter, no default", Act::Key, Qt::Key_Return, false, false},
        {"y", Act::Key, Qt::Key_Y, false, true},
        {"s", Act::Key, Qt::Key_S, false, true},
        {"n", Act::Key, Qt::Key_N, true, false},
        {"Esc", Act::Key, Qt::Key_Escape, true, false},
        {"Yes button", Act::ClickYes, Qt::Key_unknown, false, true},
        {"No button", Act::ClickNo, Qt::Key_unknown, true, false},
        {"title bar close", Act::Close, Qt::Key_unknown, true, false},
    };
    for (const Case& c : cases) {
        QString focused;
        ModalDriver<frmYesNoBox> driver([&](frmYesNoBox* box) {
            // Recording the focused widget checks that showEvent focused the default button.
            QWidget* target = box->focusWidget() ? box->focusWidget() : box;
            focused = target->objectName();
            switch (c.act) {
            case Act::Key:
                QTest::keyClick(target, c.key);
                break;
            case Act::ClickYes:
                QTest::mouseClick(button(box, "cmdYes"), Qt::LeftButton);
                break;
            case Act::ClickNo:
                QTest::mouseClick(button(box, "cmdNo"), Qt::LeftButton);
                break;
            case Act::Close:
                // close() ends in reject(), so the answer is no.
                box->close();
                break;
            }
        });
        const bool answer = AskYesNo(QStringLiteral("Quit?"), QString(), c.yesDefault);
        ASSERT_TRUE(driver.ran()) << c.what;
        EXPECT_FALSE(driver.leftOpen()) << c.what;
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(focused, c.yesDefault ? QStringLiteral("cmdYes") : QStringLiteral("cmdNo"))
            << c.what;
    }
}

TEST_F(MessageBoxesTest, UpperCaseAnswerKeysCountToo)
{
    struct Case {
        char key;
        bool answer;
    };
    const Case cases[] = {{'Y', true}, {'S', true}, {'N', false}};
    for (const Case& c : cases) {
        ModalDriver<frmYesNoBox> driver([&](frmYesNoBox* box) {
            // With Shift the typed text is upper case, which answerKey accepts.
            QTest::keyClick(box->focusWidget(), c.key, Qt::ShiftModifier);
        });
        // The default is set against the expected answer, so only the key can give it.
        EXPECT_EQ(AskYesNo(QStringLiteral("q"), QString(), !c.answer), c.answer) << c.key;
        EXPECT_FALSE(driver.leftOpen()) << c.key;
    }
}

TEST_F(MessageBoxesTest, BoxesShowTheNormalPointerOverAWaitPointerAndGiveItBack)
{
    struct Case {
        const char* box;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"frmMessBox", [] { ShowMessage(QStringLiteral("m")); }},
        {"frmYesNoBox", [] { AskYesNo(QStringLiteral("q")); }},
        {"frmError", [] { ShowErr(1034, QStringLiteral("frmX"), QStringLiteral("Proc")); }},
    };
    for (const Case& c : cases) {
        // The box must show an arrow override while it is open and leave the test's wait override
        // in place once it closes.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        int shownPointer = -1;
        QString opened;
        // A QDialog driver matches any of the three boxes; objectName() tells which one opened.
        ModalDriver<QDialog> driver([&](QDialog* box) {
            opened = box->objectName();
            shownPointer = QGuiApplication::overrideCursor()->shape();
            box->reject();
        });
        c.open();
        ASSERT_TRUE(driver.ran()) << c.box;
        EXPECT_EQ(opened, QString::fromLatin1(c.box));
        EXPECT_EQ(shownPointer, Qt::ArrowCursor) << c.box;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr) << c.box;
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor) << c.box;
        // After the test's own override is popped none should remain, showing that the box left no
        // extra one behind.
        QGuiApplication::restoreOverrideCursor();
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.box;
    }
}

TEST_F(MessageBoxesTest, AMissingTextIsReportedInTheMessageBoxWithoutTheLanguageOffset)
{
    // Missing-text reports now open a message box, which the driver reads.
    InstallTextErrorBox();
    for (int l : {Lang::English, Lang::Spanish}) {
        lang = l;
        QString message, caption;
        ModalDriver<frmMessBox> driver([&](frmMessBox* box) {
            message = labelText(box, "lblMess");
            caption = box->windowTitle();
            box->accept();
        });
        // The text is empty, and in both languages the report names the requested 1009, not the id
        // actually looked up.
        EXPECT_EQ(LoadText(1009), QString());
        ASSERT_TRUE(driver.ran()) << l;
        EXPECT_EQ(message, QStringLiteral("Error accessing program string resources. ID: 1009"));
        EXPECT_EQ(caption, AppTitle());
    }
}

// A device or file name may hold anything: every message box shows it as written.
TEST_F(MessageBoxesTest, MarkupInAMessageIsShownAsWritten)
{
    // The name holds HTML tags that must appear as written.
    const QString named = QStringLiteral("aurilo could not open the MIDI keyboard \"<b>Keys</b>\".");
    Qt::TextFormat mess = Qt::AutoText, yesNo = Qt::AutoText;
    QString shown;
    ModalDriver<frmMessBox> messDriver([&](frmMessBox* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("lblMess"));
        mess = label->textFormat();
        shown = label->text();
        box->reject();
    });
    ShowMessage(named);
    ModalDriver<frmYesNoBox> yesNoDriver([&](frmYesNoBox* box) {
        yesNo = box->findChild<QLabel*>(QStringLiteral("lblMess"))->textFormat();
        box->reject();
    });
    AskYesNo(named);
    ASSERT_TRUE(messDriver.ran());
    ASSERT_TRUE(yesNoDriver.ran());
    EXPECT_EQ(shown, named);
    EXPECT_EQ(mess, Qt::PlainText);
    EXPECT_EQ(yesNo, Qt::PlainText);
}
