/*
 * Tests the interval construction window through a fixture that opens it with optional option
 * changes. Notes are entered the way a user would: typed keys, double clicks on the staff, and the
 * staff's note menu. A fake clock, keyboard and host stand in for time, sound and score storage.
 * Results are checked through labels, panel texts, counters, recorded keyboard calls, stored
 * scores, and dark pixels in the staff picture at each note's column.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/frmICOptions.h"
#include "exercises/intervals/frmICTest.h"
#include "exercises/intervals/tests/IntervalFakes.h"
#include "notation/CNoteMenu.h"
#include "notation/CStaffView.h"
#include "score/CScore.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

namespace {

// Computer-keyboard keys of the letters C..B and of the accidentals -2..2.
constexpr char kLetterKeys[] = "1234567";
// Indexed by accidental + 2, so accidental -2 types "F" and accidental 2 types "S".
const char* kAccidentalKeys[] = {"F", "f", "n", "s", "S"};

class ICTest : public IntervalWindowTest<frmICOptions, frmICTest> {
protected:
    QString label(const char* name) const
    {
        return window->findChild<QLabel*>(QLatin1String(name))->text();
    }
    // Types a note as a user would: a digit for the letter, a letter for its accidental.
    void type(const CNote& note)
    {
        // The letter index 0..6 selects the digit; the octave is never typed.
        QTest::keyClick(window, kLetterKeys[note.Note()]);
        QTest::keyClicks(window, QLatin1String(kAccidentalKeys[note.Accidental() + 2]));
    }
    // The question's second note (typed notes always come in octave 5).
    CNote answer() const { return *window->Question().Note2(); }
    void answerRight() { type(answer()); }
    // The answer's Enharmonic serves as the wrong answer, and the tests expect it to be judged
    // wrong.
    void answerWrong() { type(Enharmonic(answer())); }
    // Whether anything darker than the staff's background lies in the column band of a note.
    bool inkAt(int x) const
    {
        const QImage image = window->Staff()->Picture();
        // Staff coordinates are converted to logical widget pixels and then scaled by the device
        // pixel ratio to reach image pixels.
        const qreal ratio = image.devicePixelRatio();
        // The band runs from 2 to 11 staff units right of the note's x, which is where its head is
        // looked for.
        const int from = window->Staff()->FromStaff(QPointF(x + 2, 0)).x();
        const int to = window->Staff()->FromStaff(QPointF(x + 11, 0)).x();
        for (int px = int(from * ratio); px < int(to * ratio); ++px)
            for (int py = 0; py < image.height(); ++py)
                if (qGray(image.pixel(px, py)) < 128 && !staffLineRow(image, py))
                    return true;
        return false;
    }
    // A row that is dark across the whole picture is a staff line, not a note.
    static bool staffLineRow(const QImage& image, int py)
    {
        // A pixel two from the right edge is dark only on a staff line, since no note is drawn
        // that far right.
        return qGray(image.pixel(image.width() - 2, py)) < 128;
    }
    void setDirection(frmICOptions& o, const char* option)
    {
        o.findChild<QRadioButton*>(QLatin1String(option))->click();
    }
};

TEST_F(ICTest, LoadingShowsTheQuestionInItsClefAndRegisters)
{
    const struct {
        int clef;
        const char* keyboardRegister;
    } cases[] = {{1, "HiRegister"}, {2, "LowRegister"}, {7, "LowRegister"}};
    for (const auto& c : cases) {
        // The log is cleared so each case counts only the register calls of its own opening.
        keyboard.log.clear();
        frmICTest& w = start([&](frmICOptions& o) { o.setClave(c.clef); });
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Intervals - Construction"));
        EXPECT_EQ(label("Label1"), QStringLiteral("Construct the following interval:"));
        EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->text(),
                  QStringLiteral("&Play interval"));
        EXPECT_EQ(w.PanelText(1),
                  QStringLiteral("Use mouse or keyboard to enter a note. Press F1 for help."));
        EXPECT_EQ(label("lblInterval"), w.Question().Name() + QStringLiteral(", ascending"));
        EXPECT_TRUE(options->Intervals().contains(w.Question().ID())) << w.Question().ID();
        const ClefEntry* clef = ClefEntryOf(c.clef);
        for (const auto& note : {w.Question().Note1(), w.Question().Note2()}) {
            EXPECT_GE(note->MIDIVal(), clef->intervalMin) << c.clef;
            EXPECT_LE(note->MIDIVal(), clef->intervalMax) << c.clef;
        }
        EXPECT_EQ(w.Staff()->Notation().Clef(), c.clef);
        // Only the first note is shown while the question waits for an answer.
        EXPECT_TRUE(inkAt(frmICTest::kFirstNoteX));
        EXPECT_FALSE(inkAt(frmICTest::kSecondNoteX));
        EXPECT_EQ(keyboard.count(QLatin1String(c.keyboardRegister)), 1) << c.clef;
        EXPECT_EQ(keyboard.mode, IExerciseKeyboard::kModeSilent);
        EXPECT_TRUE(keyboard.hold);
        w.CloseExercise();
        // Whatever register the clef chose, unloading sets the keyboard back to high.
        EXPECT_EQ(keyboard.log.last(), QStringLiteral("HiRegister")) << "back to high on unload";
        // Deleting the closed window now keeps it from outliving this case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ICTest, BothDirectionsAlternateFromAscendingAtEveryOpening)
{
    for (int opening = 0; opening < 2; ++opening) {
        frmICTest& w = start([&](frmICOptions& o) { setDirection(o, "optBoth"); });
        // Each opening starts again with ascending; the alternation does not carry over from the
        // earlier window.
        const char* words[] = {"ascending", "descending", "ascending", "descending"};
        for (const char* word : words) {
            EXPECT_TRUE(label("lblInterval").endsWith(QLatin1String(word))) << word;
            const int up = w.Question().Note2()->MIDIVal() >= w.Question().Note1()->MIDIVal();
            EXPECT_EQ(up, QLatin1String(word) == QLatin1String("ascending")) << word;
            w.findChild<QPushButton*>(QStringLiteral("cmdTell"))->click();
            // 3000 ms is the wait after telling when nothing plays, as the telling test shows.
            clock.advance(3000);
        }
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ICTest, FixedDirectionsStayPut)
{
    const struct {
        const char* option;
        const char* word;
    } cases[] = {{"optAsc", "ascending"}, {"optDesc", "descending"}};
    for (const auto& c : cases) {
        frmICTest& w = start([&](frmICOptions& o) { setDirection(o, c.option); });
        for (int question = 0; question < 3; ++question) {
            EXPECT_TRUE(label("lblInterval").endsWith(QLatin1String(c.word))) << c.word;
            w.findChild<QPushButton*>(QStringLiteral("cmdTell"))->click();
            clock.advance(3000);
        }
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(ICTest, TypedRightNoteInAnyOctaveCountsAndPlaysTheInterval)
{
    // The second argument is the play setting, as in the telling test below.
    frmICTest& w = start(nullptr, true);
    const CInterval first = w.Question();
    type(answer());
    expectCounters(1, 1, 0, "right");
    EXPECT_EQ(keyboard.played.size(), 1u);
    // The played second note has the question's own MIDI value, even though the typed note came in
    // octave 5.
    EXPECT_EQ(keyboard.played[0].second, first.Note2()->MIDIVal());
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
    EXPECT_EQ(w.PanelText(2), QStringLiteral("100 %"));
    EXPECT_FALSE(button("cmdTell")->isEnabled());
    EXPECT_FALSE(button("cmdClose")->isEnabled());
    EXPECT_TRUE(inkAt(frmICTest::kSecondNoteX));
    // The feedback text stays for kShownMs, then the panel switches to the playing text.
    clock.advance(CAnswerFeedback::kShownMs);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing interval..."));

    type(answer()); // while the answer plays nothing is judged
    expectCounters(1, 1, 0, "during playback");

    // Ending playback moves on to the next question, which erases the second note again.
    keyboard.finish();
    EXPECT_EQ(w.Counters().Pending(), 1);
    EXPECT_TRUE(button("cmdTell")->isEnabled());
    EXPECT_FALSE(inkAt(frmICTest::kSecondNoteX));
}

TEST_F(ICTest, RightAnswerWithoutPlayingWaitsOneSecond)
{
    frmICTest& w = start();
    answerRight();
    EXPECT_TRUE(keyboard.played.empty());
    EXPECT_TRUE(w.InputBlocked());
    // The one-second wait is exact: nothing has moved at 999 ms and the next question is pending
    // at 1000.
    clock.advance(999);
    EXPECT_EQ(w.Counters().Pending(), 0);
    clock.advance(1);
    EXPECT_EQ(w.Counters().Pending(), 1);
    EXPECT_FALSE(w.InputBlocked());
    expectCounters(1, 1, 0, "right, silent");
}

TEST_F(ICTest, AWrongNoteStaysASecondThenTheRightOneIsSaidAndTinted)
{
    // How long the error sound plays (-1: it cannot play) and how long after the wrong answer
    // the note is erased: a second, or the sound and the window's half-second pause after it.
    const struct {
        int soundMs;
        int erasedAfterMs;
    } cases[] = {{-1, 1000}, {50, 1000}, {800, 1300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundMs);
        keyboard.refuse = c.soundMs < 0;
        frmICTest& w = start(); // chkPlay unchecked: the error sound plays all the same
        const CInterval question = w.Question();
        answerWrong();
        EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
        EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
        EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
        EXPECT_TRUE(inkAt(frmICTest::kSecondNoteX));
        if (c.soundMs >= 0) {
            clock.advance(c.soundMs);
            keyboard.finish();
        }
        // Advances to one millisecond before erasure; for the 800 ms case that is 1300 - 800 - 1 =
        // 499.
        clock.advance(c.erasedAfterMs - std::max(c.soundMs, 0) - 1);
        EXPECT_TRUE(inkAt(frmICTest::kSecondNoteX));
        clock.advance(1);
        EXPECT_FALSE(inkAt(frmICTest::kSecondNoteX));
        EXPECT_TRUE(inkAt(frmICTest::kFirstNoteX));
        // The same question stays after a wrong answer, so the right note can still be entered.
        EXPECT_EQ(w.Question().Note2()->MIDIVal(), question.Note2()->MIDIVal()) << "same question";

        answerRight();
        expectCounters(1, 1, 1, "right after one wrong");
        EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
        const auto tint = [&w] {
            return w.Staff()->findChild<QWidget*>(QLatin1String(CAnswerFeedback::kTintName));
        };
        ASSERT_NE(tint(), nullptr) << "the staff the note went to is tinted";
        EXPECT_TRUE(tint()->isVisible());
        clock.advance(CAnswerFeedback::kShownMs);
        EXPECT_EQ(tint(), nullptr);
        EXPECT_EQ(w.PanelText(1),
                  QStringLiteral("Use mouse or keyboard to enter a note. Press F1 for help."));
        // Both windows are deleted by hand so the next case starts a fresh pair.
        delete window.data();
        delete options.data();
        keyboard.log.clear();
    }
    // Reset so later tests find an error sound that can play.
    keyboard.refuse = false;
}

class ICStaffTest : public ICTest, public testing::WithParamInterface<bool> {};

// At the window's own size and in a window twice as large, where the staff is larger too.
TEST_P(ICStaffTest, NotesFromTheStaffAndTheNoteMenuAreJudgedToo)
{
    const bool larger = GetParam();
    frmICTest& w = start();
    CStaffView* staff = w.Staff();
    if (larger) {
        w.resize(w.size() * 2);
        w.layout()->activate();
        // A staff space larger than the geometry's constant shows that the staff scaled with the
        // window.
        ASSERT_GT(staff->StaffSpace(), CStaffGeometry::kSpace);
    }
    const CStaffGeometry& g = staff->Notation().Geometry();
    // The letter of the second note, at a height the staff shows, in whatever octave.
    auto yOf = [&](int letter) {
        // The first octave whose step the staff can show is used; the letter alone decides the
        // answer's height.
        for (int octave = 0; octave <= 10; ++octave)
            if (const auto step = g.Step(letter, octave))
                return g.HeadCentreY(*step);
        return -1;
    };
    const CNote second = answer();
    const QPoint at = staff->FromStaff(QPointF(frmICTest::kSecondNoteX, yOf(second.Note())));

    // The menu item of the right accidental (0 natural, 1 sharp, 2 flat, 3 x, 4 bb), then a
    // wrong one.
    const int rightItem[] = {4, 2, 0, 1, 3};
    // A natural answer is entered wrong as a sharp, and any other answer wrong as a natural.
    const int wrongItem = second.Accidental() == 0 ? 1 : 0;
    QTest::mouseClick(staff, Qt::RightButton, {}, at);
    auto* menu = staff->findChild<CNoteMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->Item(wrongItem)->trigger();
    menu->Menu()->hide();
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1);
    keyboard.finish();
    // Waits out the wrong answer's display, so the next entry is judged.
    clock.advance(CQuestionCycle::kWrongAnswerShownMs);

    if (second.Accidental() == 0) {
        // A double click enters the natural note at the height of the release.
        QTest::mouseClick(staff, Qt::LeftButton, {}, at);
        QTest::mouseDClick(staff, Qt::LeftButton, {}, at);
        QTest::mouseRelease(staff, Qt::LeftButton, {}, at);
    } else {
        QTest::mouseClick(staff, Qt::RightButton, {}, at);
        menu->Item(rightItem[second.Accidental() + 2])->trigger();
        menu->Menu()->hide();
    }
    expectCounters(1, 1, 1, "entered on the staff");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ICStaffTest, testing::Bool());

TEST_F(ICTest, TellingDrawsTheAnswerThenPlaysOrWaitsThreeSeconds)
{
    for (const bool play : {true, false}) {
        frmICTest& w = start(nullptr, play);
        const int second = w.Question().Note2()->MIDIVal();
        button("cmdTell")->click();
        expectCounters(1, 0, 0, "told");
        EXPECT_TRUE(inkAt(frmICTest::kSecondNoteX));
        EXPECT_FALSE(button("cmdTell")->isEnabled());
        EXPECT_FALSE(button("cmdClose")->isEnabled());
        if (play) {
            ASSERT_EQ(keyboard.played.size(), 1u);
            EXPECT_EQ(keyboard.played[0].second, second);
            EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing interval..."));
            keyboard.finish();
        } else {
            EXPECT_TRUE(keyboard.played.empty());
            clock.advance(2999);
            EXPECT_EQ(w.Counters().Pending(), 0);
            clock.advance(1);
        }
        EXPECT_EQ(w.Counters().Pending(), 1) << "next question, play " << play;
        EXPECT_TRUE(button("cmdTell")->isEnabled());
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keyboard.played.clear();
    }
}

TEST_F(ICTest, TwoWrongThenTellThenRightCountsTwoQuestionsAndHandsTheScore)
{
    start([](frmICOptions& o) {
        o.setClave(2);
        // The level set here produces the intervals, accidentals and direction recited in the
        // expected Level text.
        o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(6);
    });
    for (int wrong = 0; wrong < 2; ++wrong) {
        answerWrong();
        keyboard.finish();
        clock.advance(CQuestionCycle::kWrongAnswerShownMs);
    }
    button("cmdTell")->click();
    clock.advance(3000);
    answerRight();
    clock.advance(1000);
    // The told question counts as asked but not hit, and both wrong answers stay in the errors.
    expectCounters(2, 1, 2, "two wrong, told, right");

    // 60 seconds on top of the earlier waits; the duration is then expected as 66 whole seconds.
    clock.advance(60000);
    button("cmdClose")->click();
    ASSERT_EQ(host.scores.size(), 1u);
    const CScore& score = *host.scores[0];
    EXPECT_EQ(score.TestType(), 1);
    EXPECT_EQ(score.Notes(), 2);
    EXPECT_EQ(score.Hits(), 1);
    EXPECT_EQ(score.Errors(), 2);
    EXPECT_EQ(score.Repeat(), -1);
    EXPECT_EQ(score.TestDuration(), 66);
    EXPECT_EQ(score.Level(),
              QStringLiteral("Clef: Bass\r\n"
                             "Intervals used: minor 2nd., major 2nd., minor 3rd., major 3rd., "
                             "perfect 4th., perfect 5th., minor 6th., major 6th., minor 7th., "
                             "major 7th.\r\n"
                             "Accidentals: Sharps and flats\r\n"
                             "Ascending and descending intervals\r\n"));
}

TEST_F(ICTest, SpanishQuestionNamesItsIntervalAndDirectionInSpanish)
{
    setLanguage(Lang::Spanish);
    const frmICTest& w = start();
    EXPECT_EQ(label("Label1"), QStringLiteral("Construya el siguiente intervalo:"));
    EXPECT_EQ(label("lblInterval"), w.Question().Name() + QStringLiteral(", ascendente"));
    // The Spanish interval name carries the ordinal sign.
    EXPECT_TRUE(label("lblInterval").contains(QStringLiteral("ª")));
}

} // namespace
