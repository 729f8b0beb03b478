/*
 * Drives the scale construction window (test type 7) through its options, using the fake keyboard,
 * host and clock of ExerciseWindowTest. Notes go in either as typed keys or as clicks through
 * notNotifyNote. The judge's Expected index names the next note of the question scale to write and
 * drops to 0 once every note is written. The tests cover the prompts, the octave rule, whole-tone
 * spellings, a wrong note with its timed pause, Tell, playback after a completed scale and the
 * score saved at closing.
 */
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "exercises/scales/frmSCTest.h"
#include "exercises/scales/frmSOptions.h"
#include "exercises/scales/tests/FamilyLetters.h"
#include "notation/CStaffView.h"
#include "score/CScore.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

namespace {

// Note letters 0 to 6 are typed as the digits 1 to 7.
constexpr char kLetterKeys[] = "1234567";
// Indexed by accidental + 2, so accidental -2 types "F", -1 "f", 0 "n", 1 "s" and 2 "S"; the index
// assumes accidentals in -2..2.
const char* kAccidentalKeys[] = {"F", "f", "n", "s", "S"};


class SCTest : public ExerciseWindowTest<frmSOptions, frmSCTest> {
protected:
    void SetUp() override
    {
        ExerciseWindowTest::SetUp();
        // Set after the base SetUp, so start opens a type 7 exercise.
        testType = 7;
    }
    frmSCTest& startWith(const char* letters, bool play = false)
    {
        return start([letters](frmSOptions& o) { o.setFamilies(FamilyLetters(letters)); }, play);
    }
    void type(const CNote& note)
    {
        QTest::keyClick(window, kLetterKeys[note.Note()]);
        QTest::keyClicks(window, QLatin1String(kAccidentalKeys[note.Accidental() + 2]));
    }
    // The note of the question scale at the judge's expected index, that is, the next one to
    // write.
    CNote expected() const { return *window->Question().Note(window->Judge().Expected()); }
    void click(CNote note) { window->notNotifyNote(note); }
    // Every note still to write, placed on the staff where it stands.
    void clickTheRest()
    {
        // Each click of the expected note advances the index, until it reaches 0 with the scale
        // complete.
        while (window->Judge().Expected() != 0)
            click(expected());
    }
    // The pitch spelled with sharps, or with flats.
    static CNote spelled(int midi, bool flats)
    {
        CNote note;
        note.setMIDIVal(midi);
        // Only single sharps are respelled, as the flat of the next letter in the same octave. For
        // example, C sharp (letter 0, accidental 1) becomes D flat (letter 1, accidental -1).
        if (flats && note.Accidental() == 1)
            note.Value(note.Note() + 1, -1, note.Octave());
        return note;
    }
};

TEST_F(SCTest, LoadingNamesTheScaleAndWritesItsFirstNote)
{
    frmSCTest& w = startWith("Mm");
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Scales - Construction"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Construct the following scale:"));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lblScale"))->text(), w.Question().LongName());
    EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->text(), QStringLiteral("&Play scale"));
    EXPECT_EQ(w.PanelText(1),
              QStringLiteral("Use mouse or keyboard to enter a note. Press F1 for help."));
    // The first note is already written at load, so the judge waits for note 2.
    EXPECT_TRUE(w.Judge().Written(1));
    EXPECT_EQ(w.Judge().Expected(), 2);
    EXPECT_EQ(w.Staff()->Notation().Clef(), 1);
    EXPECT_EQ(keyboard.mode, IExerciseKeyboard::kModeSilent);
}

TEST_F(SCTest, TypedNotesCountInAnyOctaveClickedOnesOnlyInTheirOwn)
{
    frmSCTest& w = startWith("M");
    CNote other = expected();
    // Moves the note to another octave: octave 5 goes to 4, any other octave goes to 5.
    other.setOctave(other.Octave() == 5 ? 4 : 5);
    click(other);
    EXPECT_EQ(w.Judge().Expected(), 2) << "clicked in another octave: not taken";
    expectCounters(0, 0, 0, "nothing counted");
    type(other); // typed notes arrive in octave 5 whatever the scale's
    EXPECT_EQ(w.Judge().Expected(), 3);
    click(expected());
    EXPECT_EQ(w.Judge().Expected(), 4);
    expectCounters(0, 0, 0, "still writing");
}

TEST_F(SCTest, BothWholeToneSpellingsAreRightInAnyOctave)
{
    frmSCTest& w = startWith("w");
    for (const bool flats : {false, true}) {
        SCOPED_TRACE(flats ? "flats" : "sharps");
        ASSERT_EQ(w.Question().ID(), 5);
        const qint32 hits = w.Counters().Hits();
        while (w.Judge().Expected() != 0)
            click(spelled(expected().MIDIVal() + 12, flats));
        EXPECT_EQ(w.Counters().Hits(), hits + 1);
        EXPECT_EQ(w.Counters().Errors(), 0);
        // A completed scale without play waits one second before the next question.
        clock.advance(1000);
    }
}

TEST_F(SCTest, AWrongNoteCountsAtOnceAndTheScaleComesBack)
{
    frmSCTest& w = startWith("M");
    CNote wrong = expected();
    // Changes the letter by one step, with % 7 wrapping letter 6 back to 0.
    wrong.setNote((wrong.Note() + 1) % 7);
    click(wrong);
    expectCounters(0, 0, 1, "wrong");
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    click(expected());
    EXPECT_EQ(w.Judge().Expected(), 2) << "nothing taken while the error sounds";
    keyboard.finish();
    // The next note is taken only once the error sound has finished and the error display time has
    // passed.
    clock.advance(CQuestionCycle::kWrongAnswerShownMs);
    click(expected());
    EXPECT_EQ(w.Judge().Expected(), 3);

    button("cmdTell")->click();
    expectCounters(1, 0, 1, "told after the error");
    EXPECT_EQ(w.Judge().Expected(), 0) << "every note shown";
    // The next question is due exactly 3000 ms after Tell.
    clock.advance(2999);
    EXPECT_EQ(w.Counters().Pending(), 0);
    clock.advance(1);
    EXPECT_EQ(w.Counters().Pending(), 1) << "the next question after three seconds";
}

TEST_F(SCTest, ACompletedScalePlaysWhenAskedOrWaitsASecond)
{
    frmSCTest& w = startWith("Mm", true);
    clickTheRest();
    expectCounters(1, 1, 0, "complete");
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayScale")), 1);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
    // After "Right!" has been shown for its time, the panel reports playing and Tell stays
    // disabled until the keyboard finishes.
    clock.advance(CAnswerFeedback::kShownMs);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing scale..."));
    EXPECT_FALSE(button("cmdTell")->isEnabled());
    keyboard.finish();
    EXPECT_EQ(w.Counters().Pending(), 1);

    w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->setChecked(false);
    clickTheRest();
    expectCounters(2, 2, 0, "complete, silent");
    // With play off, the next question comes exactly 1000 ms after completion.
    clock.advance(999);
    EXPECT_EQ(w.Counters().Pending(), 0);
    clock.advance(1);
    EXPECT_EQ(w.Counters().Pending(), 1);

    w.CloseExercise();
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores.front()->Notes(), 2);
    // The families M and m give the four scale names, followed by the level-1 key settings: sharp
    // and the four-accidental limit.
    EXPECT_EQ(host.scores.front()->Level(),
              QStringLiteral("Clef: Treble\r\nScales used: Major, Minor Natural, Minor Harmonic, "
                             "Minor Melodic\r\nAccidentals: sharp\r\n"
                             "Limit key signature to four accidentals\r\n"));
}

} // namespace
