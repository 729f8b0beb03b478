/*
 * Tests the chord construction window through a fixture that opens it with chosen options, a fake
 * keyboard, a manual clock and a host that collects scores. The helpers place a note the way the
 * note menu does after a mouse release on the staff, type a note's letter and accidental keys, and
 * look for note-head ink in the staff picture. The cases cover the labels and the register of the
 * given lowest note, completing the chord in either order, octave rules for typed and placed
 * notes, wrong notes drawn and then erased, telling, and the score's level text.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/ChordRegister.h"
#include "exercises/chords/frmCCTest.h"
#include "exercises/chords/tests/ChordWindowFixture.h"
#include "notation/CStaffView.h"
#include "score/CScore.h"

#include <QLabel>
#include <QTest>

namespace {

// Indexed by note.Note(), so note numbers 0..6 map to the keys '1'..'7'; for example, Note() 2
// types '3'.
constexpr char kLetterKeys[] = "1234567";
// Indexed by Accidental() + 2, so accidentals -2..2 map to these five strings; for example, an
// accidental of 1 types "s".
const char* kAccidentalKeys[] = {"F", "f", "n", "s", "S"};

class CCTest : public ChordWindowTest<frmCCTest> {
protected:
    // Major triads in first inversion only, treble clef unless told.
    frmCCTest& openMajorFirstInversion(bool play = false, int clef = 1)
    {
        return open(
            TestTypes::TriadConstruction,
            [&](frmCCOptions& o) {
                // Checks only the first list item, which the tests expect to be chord ID 1, shown
                // as "Major".
                o.ChordList()->setMask(0b1);
                // Only inversion 2 may be asked, which the window names "First".
                onlyInversions(o, {2});
                o.setClave(clef);
            },
            play);
    }
    QString label(const char* name) const
    {
        return exercise->findChild<QLabel*>(QLatin1String(name))->text();
    }
    CNote chordNote(int position) const { return *exercise->Question().Note(position); }
    // A note as the note menu gives it after a release on the staff at x.
    void place(CNote note, int x = 200)
    {
        // The release comes first, so the window knows the x where the note was put before
        // notNotifyNote delivers the note. Staff point (x, 60) is converted to widget coordinates
        // by FromStaff.
        QTest::mouseRelease(exercise->Staff(), Qt::LeftButton, {},
                            exercise->Staff()->FromStaff(QPointF(x, 60)));
        // Delivers the note the way the note menu does after a release on the staff.
        exercise->notNotifyNote(note);
    }
    void type(const CNote& note)
    {
        QTest::keyClick(exercise, kLetterKeys[note.Note()]);
        QTest::keyClicks(exercise, QLatin1String(kAccidentalKeys[note.Accidental() + 2]));
    }
    static CNote octaveAway(CNote note, int by)
    {
        note.setOctave(note.Octave() + by);
        return note;
    }
    // Whether a note head lies in the column band starting at x.
    bool inkAt(int x) const
    {
        const QImage image = exercise->Staff()->Picture();
        const qreal ratio = image.devicePixelRatio();
        // Columns x + 3 to x + 10 in staff coordinates are mapped to widget pixels and then scaled
        // by the device pixel ratio; for example, widget columns 100..107 at ratio 2 are scanned
        // as 200..213.
        const int from = exercise->Staff()->FromStaff(QPointF(x + 3, 0)).x();
        const int to = exercise->Staff()->FromStaff(QPointF(x + 10, 0)).x();
        for (int px = int(from * ratio); px < int(to * ratio); ++px)
            for (int py = 0; py < image.height(); ++py)
                if (qGray(image.pixel(px, py)) < 128 &&
                    qGray(image.pixel(image.width() - 2, py)) >= 128)
                    return true;
        return false;
    }
    void afterErrorSound()
    {
        keyboard.finish();
        // Ends the error sound and then waits exactly the time a wrong answer stays shown.
        clock.advance(CQuestionCycle::kWrongAnswerShownMs);
    }
};

TEST_F(CCTest, TheChordIsNamedWithItsInversionAndItsLowestNoteWritten)
{
    const struct {
        int clef;
        const char* keyboardMode;
    } cases[] = {{1, "high"}, {2, "low"}, {6, "high"}};
    for (const auto& c : cases) {
        frmCCTest& w = openMajorFirstInversion(false, c.clef);
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Triads - Construction"));
        EXPECT_EQ(label("Label1"), QStringLiteral("Construct the following chord:"));
        EXPECT_EQ(label("Label2"), QStringLiteral("Chord:"));
        EXPECT_EQ(label("Label3"), QStringLiteral("Inversion:"));
        EXPECT_EQ(label("lblChord"), QStringLiteral("Major"));
        EXPECT_EQ(label("lblInversion"), QStringLiteral("First"));
        EXPECT_EQ(w.findChild<QCheckBox*>(QStringLiteral("chkPlay"))->text(),
                  QStringLiteral("&Play chord"));
        EXPECT_EQ(w.PanelText(1),
                  QStringLiteral("Use mouse or keyboard to enter a note. Press F1 for help."));
        EXPECT_EQ(w.Question().ID(), 1);
        EXPECT_EQ(w.Question().Inversion(), 2);
        // The construction register for the clef: the lowest note must be at or above its min, and
        // the third at or below its max.
        const ChordRange range = *ChordRegister::ForClef(c.clef, true);
        EXPECT_GE(chordNote(1).MIDIVal(), range.min) << c.clef;
        EXPECT_LE(chordNote(3).MIDIVal(), range.max) << c.clef;
        EXPECT_EQ(w.Staff()->Notation().Clef(), c.clef);
        EXPECT_EQ(w.Staff()->Notation().Geometry().y0(), frmChordTestBase::kStaffTop);
        // Only the given lowest note is drawn, at the x that Place gives a one-note list.
        EXPECT_TRUE(inkAt(ChordNoteLayout::Place({chordNote(1)}).xs[0]));
        EXPECT_EQ(w.Construction().KnownNotes().size(), 1);
        EXPECT_EQ(keyboard.mode, IExerciseKeyboard::kModeSilent);
        w.CloseExercise();
        // Runs the pending deferred deletes, so the closed window is gone before the next case
        // opens another.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CCTest, TheMissingNotesInEitherOrderCompleteTheChordWhichThenPlays)
{
    for (const bool reversed : {false, true}) {
        frmCCTest& w = openMajorFirstInversion(true);
        const CChord question = w.Question();
        place(chordNote(reversed ? 3 : 2));
        expectCounters(0, 0, 0, "one note known");
        EXPECT_EQ(w.Construction().KnownNotes().size(), 2);
        EXPECT_TRUE(keyboard.playedBass.empty());
        place(chordNote(reversed ? 2 : 3));
        expectCounters(1, 1, 0, "complete");
        ASSERT_EQ(keyboard.playedBass.size(), 1u);
        // The chord that plays is the question, with its lowest note as the bass.
        EXPECT_EQ(keyboard.playedBass[0], question.Note(1)->MIDIVal());
        EXPECT_EQ(w.PanelText(1), QStringLiteral("Right!"));
        // "Right!" stays for kShownMs and then gives way to the playing text. Tell stays disabled
        // until keyboard.finish ends the playing and the next question is pending.
        clock.advance(CAnswerFeedback::kShownMs);
        EXPECT_EQ(w.PanelText(1), QStringLiteral("Playing chord..."));
        EXPECT_FALSE(button("cmdTell")->isEnabled());
        keyboard.finish();
        EXPECT_EQ(w.Counters().Pending(), 1) << "the next question";
        EXPECT_TRUE(button("cmdTell")->isEnabled());
        w.CloseExercise();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The fake keyboard lives across loop turns, so its record is cleared for the next one.
        keyboard.playedBass.clear();
    }
}

TEST_F(CCTest, TypedNotesMayBeInAnyOctaveButPlacedOnesMustBeInTheirOwn)
{
    frmCCTest& w = openMajorFirstInversion();
    // The right pitch class one octave low still counts as an error when it is placed.
    place(octaveAway(chordNote(2), -1));
    EXPECT_EQ(w.Counters().ErrorsInQuestion(), 1) << "placed an octave low";
    afterErrorSound();
    // type sends only the letter and accidental keys, never an octave, yet the note is accepted.
    type(chordNote(2)); // typed notes come in octave 5 whatever the chord's
    EXPECT_TRUE(w.Typed());
    EXPECT_TRUE(w.Construction().Known(2));
    place(chordNote(3), 150);
    EXPECT_FALSE(w.Typed()) << "a release on the staff clears it";
    expectCounters(1, 1, 1, "typed then placed");
    // After the completed chord, the next question is pending within 1000 ms.
    clock.advance(1000);
    EXPECT_EQ(w.Counters().Pending(), 1);
}

TEST_F(CCTest, EveryWrongNoteCountsIsDrawnWhereItWasPutAndGoesAfterTheErrorSound)
{
    frmCCTest& w = openMajorFirstInversion();
    // The given lowest note again, a note twice, a note foreign to the chord.
    place(chordNote(1), 200);
    EXPECT_EQ(keyboard.count(QStringLiteral("PlayError")), 1);
    EXPECT_EQ(w.PanelText(1), QStringLiteral("Your answer is not correct, please try again"));
    EXPECT_TRUE(inkAt(200));
    keyboard.finish();
    // One millisecond before kWrongAnswerShownMs the wrong note is still drawn; at exactly that
    // time it is erased.
    clock.advance(CQuestionCycle::kWrongAnswerShownMs - 1);
    EXPECT_TRUE(inkAt(200)) << "a wrong note stays a second";
    clock.advance(1);
    EXPECT_FALSE(inkAt(200));
    place(chordNote(2));
    // Putting the same note in a second time is wrong, and it is drawn where it was put, at 230.
    place(chordNote(2), 230);
    EXPECT_TRUE(inkAt(230));
    afterErrorSound();
    CNote foreign = chordNote(2);
    // Switches the accidental between 0 and 1, which keeps the letter but makes a note outside
    // this chord.
    foreign.setAccidental(foreign.Accidental() == 0 ? 1 : 0);
    type(foreign);
    const auto known = ChordNoteLayout::Place(w.Construction().KnownNotes());
    // A typed wrong note has no staff x, so it is drawn at NextX, after the known notes.
    EXPECT_TRUE(inkAt(ChordNoteLayout::NextX(known, foreign))) << "typed: after the last note";
    afterErrorSound();
    // Wrong notes go into the error total only when the question ends.
    EXPECT_EQ(w.Counters().Errors(), 0) << "counted when the question is";
    place(chordNote(3));
    expectCounters(1, 1, 3, "three wrong notes");
}

TEST_F(CCTest, TellingWritesTheWholeChordAndMovesOnAfterThreeSeconds)
{
    frmCCTest& w = openMajorFirstInversion();
    const CChord told = w.Question();
    button("cmdTell")->click();
    expectCounters(1, 0, 0, "told");
    const auto placed = ChordNoteLayout::Place(ChordNoteLayout::NotesOf(told));
    for (int x : placed.xs)
        EXPECT_TRUE(inkAt(x)) << x;
    // Notes put in while the told chord is shown are ignored.
    place(told.Note(2).operator*());
    EXPECT_EQ(w.Construction().KnownNotes().size(), 1) << "nothing is taken meanwhile";
    // The next question comes exactly 3000 ms after telling, not one millisecond earlier.
    clock.advance(2999);
    EXPECT_EQ(w.Counters().Pending(), 0);
    clock.advance(1);
    EXPECT_EQ(w.Counters().Pending(), 1);
}

TEST_F(CCTest, TheScoreDescribesClefChordsAccidentalsAndInversions)
{
    frmCCTest& w = open(TestTypes::NinthConstruction, [](frmCCOptions& o) {
        // Bits 1 and 4 check the second and fifth list items, the two chords named in the expected
        // level text.
        o.ChordList()->setMask(0b10010);
        onlyInversions(o, {1, 3, 5});
        o.setAccidentals(2);
        o.setClave(3);
    });
    button("cmdTell")->click();
    // Telling and then waiting 3000 ms finishes one question before close, so a score is handed to
    // the host.
    clock.advance(3000);
    w.CloseExercise();
    ASSERT_EQ(host.scores.size(), 1u);
    EXPECT_EQ(host.scores[0]->TestType(), 13);
    EXPECT_EQ(host.scores[0]->Level(),
              QStringLiteral("Clef: Alto\r\n"
                             "Chords used: Dominanth Minor 9th., Augmented Ninth\r\n"
                             "Inversions used: Root position, Second, Fourth\r\n"
                             "Accidentals: Any accidental\r\n"));
}

} // namespace
