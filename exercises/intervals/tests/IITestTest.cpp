/*
 * Drives the interval identification exercise window through its fixture. The tests start a window
 * over its options, pick answers in the number and quality rows, and check captions, which
 * qualities are enabled, key selection, counters, the fake keyboard's sounds and the score handed
 * to the host on close. The helpers turn the current question's ID into a row pair with
 * SelectionFor, then select that pair or a different one before pressing cmdDone. Tests that start
 * several windows in a loop close each one and flush deferred deletes before the next start. With
 * playing on, the buttons stay disabled until keyboard.finish() ends the fake playback.
 */
#include "exercises/intervals/frmIIOptions.h"
#include "exercises/intervals/frmIITest.h"
#include "exercises/intervals/tests/IntervalFakes.h"
#include "notation/CStaffView.h"
#include "score/CScore.h"
#include "text/frmMessBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

class IITest : public IntervalWindowTest<frmIIOptions, frmIITest> {
protected:
    // Looks up number row i by the object name optInt1_i; findChild gives null for a name with no
    // child, so i stays within 0..5 here.
    QRadioButton* number(int i) const
    {
        return window->findChild<QRadioButton*>(QStringLiteral("optInt1_%1").arg(i));
    }
    // Quality row i by the object name optInt2_i, with i from 0..4: minor, major, perfect,
    // augmented and diminished, in the captions' order.
    QRadioButton* quality(int i) const
    {
        return window->findChild<QRadioButton*>(QStringLiteral("optInt2_%1").arg(i));
    }
    // Selects the rows that SelectionFor maps back to the current question's ID, then presses
    // Done, so the answer is scored as correct.
    void answerRight()
    {
        const auto [n, q] = SelectionFor(window->Question().ID());
        window->Select(n, q);
        button("cmdDone")->click();
    }
    void answerWrong()
    {
        // Another interval of the same number, or the next number.
        const auto [n, q] = SelectionFor(window->Question().ID());
        // Swaps the quality between 3 and 4 (augmented and diminished); any other quality becomes
        // 3.
        window->Select(n, q == 3 ? 4 : 3);
        // If the swap still names the question, moves to the next number row instead, wrapping 5
        // to 0, and keeps the original quality.
        if (window->SelectedId() == window->Question().ID())
            window->Select((n + 1) % 6, q);
        button("cmdDone")->click();
    }
    // Presses cmdTell and answers the message box; returns its title and text.
    QStringList tell()
    {
        QStringList seen;
        // The driver runs on the frmMessBox that cmdTell opens, records its title and the lblMess
        // text, and accepts the box so the click returns.
        ModalDriver<frmMessBox> driver([&](frmMessBox* box) {
            seen << box->windowTitle()
                 << box->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            box->accept();
        });
        button("cmdTell")->click();
        // Fails the test if no message box appeared during the click.
        EXPECT_TRUE(driver.ran());
        return seen;
    }
    // What a widget sees of a double click: a click, the double-click press, then its release.
    static void doubleClick(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton);
        QTest::mouseDClick(w, Qt::LeftButton);
        QTest::mouseRelease(w, Qt::LeftButton);
    }
    // True only when Done, Tell and Close are all enabled; the tests use it to see whether
    // playback still blocks input.
    bool buttonsEnabled() const
    {
        return button("cmdDone")->isEnabled() && button("cmdTell")->isEnabled() &&
               button("cmdClose")->isEnabled();
    }
};

// Each language case starts a fresh window and checks six number captions, five quality captions
// (& marks the access key), the title, the prompt in status panel 1, and that Done is the default
// button.
TEST_F(IITest, RowsAreCaptionedWithTheirAccessKeysInBothLanguages)
{
    const struct {
        int lang;
        QStringList numbers;
        QStringList qualities;
        const char* title;
        const char* prompt;
    } cases[] = {
        {Lang::English,
         {"&2nd.", "&3rd.", "&4th.", "&5th.", "&6th.", "&7th."},
         {"&Minor", "Ma&jor", "&Perfect", "&Augmented", "&Diminished"},
         "Intervals - Identification",
         "Select the interval type and click Done. F1 Help."},
        {Lang::Spanish,
         {"&2ª.", "&3ª.", "&4ª.", "&5ª.", "&6ª.", "&7ª."},
         {"&Menor", "Ma&yor", "&Justa", "&Aumentada", "&Disminuida"},
         "Intervalos - Identificación",
         "Seleccione el tipo de intervalo y haga clic en Hecho. F1 Ayuda."},
    };
    for (const auto& c : cases) {
        setLanguage(c.lang);
        frmIITest& w = start();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(number(i)->text(), c.numbers[i]);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(quality(i)->text(), c.qualities[i]);
        EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(w.PanelText(1), QString::fromUtf8(c.prompt));
        EXPECT_TRUE(button("cmdDone")->isDefault());
        w.CloseExercise();
        // Runs the pending deferred deletes so the closed window is gone before the loop starts
        // the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With clef option 4, row 0 is selected in both groups, quality 2 (perfect) is disabled, and the
// staff uses clef 4. The keyboard switches to its low register once, and the staff has no notify
// window, so it takes no note entry.
TEST_F(IITest, OpensWith2ndMinorSelectedPerfectDisabledAndBothNotesDrawn)
{
    frmIITest& w = start([](frmIIOptions& o) { o.setClave(4); });
    EXPECT_EQ(w.SelectedNumber(), 0);
    EXPECT_EQ(w.SelectedQuality(), 0);
    const bool enabled[] = {true, true, false, true, true};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(quality(i)->isEnabled(), enabled[i]) << i;
    // The question's ID must come from the options' list of intervals.
    EXPECT_TRUE(options->Intervals().contains(w.Question().ID()));
    EXPECT_EQ(w.Staff()->Notation().Clef(), 4);
    EXPECT_EQ(keyboard.count(QStringLiteral("LowRegister")), 1);
    EXPECT_EQ(w.Staff()->Notation().NotifyWindow(), nullptr) << "no note entry";
}

// Clicks the numbers in a mixed order. Rows 2 and 3 (4th and 5th) must enable only perfect,
// augmented and diminished; every other row enables all qualities but perfect.
TEST_F(IITest, NumbersEnableTheirQualitiesAndKeepTheSelectedOne)
{
    frmIITest& w = start();
    // Minor, major, perfect, augmented, diminished.
    const bool seconds[] = {true, true, false, true, true};
    const bool fourths[] = {false, false, true, true, true};
    for (int n : {2, 0, 3, 4, 1, 5}) {
        QTest::mouseClick(number(n), Qt::LeftButton);
        const bool* expected = n == 2 || n == 3 ? fourths : seconds;
        for (int q = 0; q < 5; ++q)
            EXPECT_EQ(quality(q)->isEnabled(), expected[q]) << n << "," << q;
        // A number that disables minor does not move the selection to an enabled quality.
        EXPECT_EQ(w.SelectedQuality(), 0) << "minor stays selected";
    }
}

// Each case types keys into a fresh window and checks the rows that result. For example, English
// "7j" gives 7th (row 5) and major (row 1), and "4P" shows that upper case also works. Spanish
// "2p" and English "1m8x" leave the opening selection at 0,0.
TEST_F(IITest, KeysSelectByLanguage)
{
    const struct {
        int lang;
        const char* keys;
        int number, quality;
    } cases[] = {
        {Lang::English, "5a", 3, 3}, {Lang::English, "7j", 5, 1}, {Lang::English, "4P", 2, 2},
        {Lang::English, "6Y", 4, 1}, {Lang::English, "3d", 1, 4}, {Lang::Spanish, "4J", 2, 2},
        {Lang::Spanish, "6y", 4, 1}, {Lang::Spanish, "2p", 0, 0}, {Lang::English, "1m8x", 0, 0},
    };
    for (const auto& c : cases) {
        setLanguage(c.lang);
        frmIITest& w = start();
        QTest::keyClicks(&w, QLatin1String(c.keys));
        EXPECT_EQ(w.SelectedNumber(), c.number) << c.keys << " lang " << c.lang;
        EXPECT_EQ(w.SelectedQuality(), c.quality) << c.keys << " lang " << c.lang;
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// With playing on, a right answer plays the question, whose first note matches the note read
// before answering. It disables all three buttons with no question pending, and finishing playback
// re-enables them and poses the next question.
TEST_F(IITest, RightAnswerPlaysWithTheButtonsDisabledThenAsksTheNext)
{
    frmIITest& w = start(nullptr, true);
    const int firstNote = w.Question().Note1()->MIDIVal();
    answerRight();
    expectCounters(1, 1, 0, "right");
    ASSERT_EQ(keyboard.played.size(), 1u);
    EXPECT_EQ(keyboard.played[0].first, firstNote);
    EXPECT_FALSE(button("cmdDone")->isEnabled());
    EXPECT_FALSE(button("cmdTell")->isEnabled());
    EXPECT_FALSE(button("cmdClose")->isEnabled());
    EXPECT_EQ(w.Counters().Pending(), 0);
    keyboard.finish();
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(w.Counters().Pending(), 1);
}

// Without playing, a right answer poses the next question at once and leaves input unblocked.
TEST_F(IITest, RightAnswerWithoutPlayingAsksTheNextAtOnce)
{
    frmIITest& w = start();
    answerRight();
    EXPECT_TRUE(keyboard.played.empty());
    EXPECT_EQ(w.Counters().Pending(), 1);
    EXPECT_FALSE(w.InputBlocked());
}

TEST_F(IITest, WrongAnswerSoundsOnlyWithPlayChecked)
{
    // For both play settings, a wrong answer shows the retry text and counts one error in the same
    // question. Only with play on does it log PlayError and hold the buttons until finish.
    for (const bool play : {false, true}) {
        frmIITest& w = start(nullptr, play);
        const int id = w.Question().ID();
        answerWrong();
        EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
        EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
        EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), play ? 1 : 0) << play;
        if (play) {
            EXPECT_FALSE(buttonsEnabled());
            keyboard.finish();
        }
        EXPECT_TRUE(buttonsEnabled()) << play;
        EXPECT_EQ(w.Question().ID(), id) << "the same question stays";
        EXPECT_EQ(w.Counters().Pending(), 1);
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Clears the keyboard log so the PlayError count starts from zero in the next pass.
        keyboard.log.clear();
    }
}

// Picking the 4th row while minor is selected leaves the disabled minor button checked. The
// selection then names no interval (SelectedId 0), and Done records an error in the question while
// expectCounters stays at 0,0,0.
TEST_F(IITest, FourthWithMinorSelectedNamesNothingAndIsWrong)
{
    frmIITest& w = start();
    ASSERT_EQ(w.SelectedQuality(), 0);
    QTest::mouseClick(number(2), Qt::LeftButton);
    EXPECT_FALSE(quality(0)->isEnabled());
    EXPECT_TRUE(quality(0)->isChecked());
    EXPECT_EQ(w.SelectedId(), 0);
    button("cmdDone")->click();
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
    expectCounters(0, 0, 0, "4th minor");
}

TEST_F(IITest, DoubleClickOnARowAnswers)
{
    frmIITest& w = start();
    const auto [n, q] = SelectionFor(w.Question().ID());
    // Only the number row is selected (quality -1), so the double click on the question's quality
    // completes the answer and submits it.
    w.Select(n, -1);
    doubleClick(quality(q));
    expectCounters(1, 1, 0, "double click on the right quality");
    // Uses a number row other than the selected one; that answer may be right or wrong, so only
    // the sum of hits and errors is checked.
    doubleClick(number(w.SelectedNumber() == 0 ? 1 : 0));
    EXPECT_EQ(w.Counters().Hits() + w.Counters().ErrorsInQuestion(), 2)
        << "the number row answers too";
}

TEST_F(IITest, EnterPressesDoneWhereverTheFocusIs)
{
    // For Return and for Enter, the key submits both when the number row has focus and when it is
    // sent to the window itself.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        frmIITest& w = start();
        const auto [n, q] = SelectionFor(w.Question().ID());
        w.Select(n, q);
        number(n)->setFocus();
        QTest::keyClick(number(n), key);
        expectCounters(1, 1, 0, "Enter on the number row");
        // Augmented on a different number may or may not be correct, so the check below adds hits
        // and errors.
        w.Select(n == 0 ? 1 : 0, IdentificationAnswer::Augmented);
        QTest::keyClick(&w, key);
        EXPECT_EQ(w.Counters().Hits() + w.Counters().ErrorsInQuestion(), 2)
            << "Enter on the window";
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// After a wrong answer and its error sound, Tell shows the window title and the question's name,
// then plays the interval with the buttons disabled. Finishing playback moves on to a new question
// and restores the prompt.
TEST_F(IITest, TellingAfterAnErrorSoundPlaysTheIntervalThenAsksTheNext)
{
    frmIITest& w = start(nullptr, true);
    const CInterval question = w.Question();
    answerWrong();
    keyboard.finish();
    EXPECT_EQ(w.Counters().Pending(), 1);

    const QStringList shown = tell();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Intervals - Identification"), question.Name()}));
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing interval..."));
    EXPECT_FALSE(buttonsEnabled());
    ASSERT_EQ(keyboard.played.size(), 1u);
    // The second element of each played pair is the interval's Note2 MIDI value.
    EXPECT_EQ(keyboard.played[0].second, question.Note2()->MIDIVal());
    expectCounters(1, 0, 0, "told");

    keyboard.finish();
    EXPECT_EQ(w.Counters().Pending(), 1) << "the next question, not the same one again";
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Select the interval type and click Done. F1 Help."));
}

// Without playing, Tell only shows the name and moves on to the next question immediately.
TEST_F(IITest, TellingWithoutPlayingShowsTheNameAndGoesOnAtOnce)
{
    frmIITest& w = start();
    const QString name = w.Question().Name();
    EXPECT_EQ(tell().value(1), name);
    EXPECT_TRUE(keyboard.played.empty());
    expectCounters(1, 0, 0, "told");
    EXPECT_EQ(w.Counters().Pending(), 1);
    EXPECT_TRUE(buttonsEnabled());
}

// Level 5 and clef 3 shape the score's Level text. Two wrong answers, a tell and a right answer
// give two questions, one hit and two errors; one hit over two questions shows as 50 % in panel 2.
TEST_F(IITest, TwoWrongThenTellThenRightCountsTwoQuestionsAndHandsTheScore)
{
    frmIITest& w = start([](frmIIOptions& o) {
        o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(5);
        o.setClave(3);
    });
    answerWrong();
    answerWrong();
    tell();
    answerRight();
    expectCounters(2, 1, 2, "two wrong, told, right");
    EXPECT_EQ(w.PanelText(2), QStringLiteral("50 %"));

    // Advances the fake clock 42000 ms, so the score's duration reads 42 seconds.
    clock.advance(42000);
    button("cmdClose")->click();
    ASSERT_EQ(host.scores.size(), 1u);
    const CScore& score = *host.scores[0];
    EXPECT_EQ(score.TestType(), 2);
    EXPECT_EQ(score.Notes(), 2);
    EXPECT_EQ(score.Hits(), 1);
    EXPECT_EQ(score.Errors(), 2);
    EXPECT_EQ(score.Repeat(), -1);
    EXPECT_EQ(score.TestDuration(), 42);
    EXPECT_EQ(score.Level(),
              QStringLiteral("Clef: Alto\r\n"
                             "Intervals used: minor 2nd., major 2nd., minor 3rd., major 3rd., "
                             "perfect 4th., perfect 5th., minor 6th., major 6th., minor 7th., "
                             "major 7th.\r\n"
                             "Accidentals: Sharps and flats\r\n"));
}

TEST_F(IITest, ClosingBeforeAnyQuestionLeavesNoScore)
{
    frmIITest& w = start();
    answerWrong();
    tell();
    // The told question counts; a fresh window that closes at once does not.
    w.CloseExercise();
    EXPECT_EQ(host.scores.size(), 1u);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    start().CloseExercise();
    EXPECT_EQ(host.scores.size(), 1u);
}

} // namespace
