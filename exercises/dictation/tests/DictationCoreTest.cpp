/*
 * Tests the window-free parts of melodic dictation. They cover the level presets, the stored
 * record of twelve items and its read-back, and the judge's handling of key, typed and MIDI-batch
 * entries and of repeat steps. They also cover the staff sign modes. values flattens a stored
 * record into its item values in order, so whole layouts can be compared at once.
 */
#include "exercises/dictation/CMEJudge.h"
#include "exercises/dictation/CMEStoredOptions.h"
#include "exercises/dictation/MELevels.h"
#include "exercises/dictation/MEStaffSigns.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "store/CExeOpts.h"
#include "theory/CNote.h"

#include <gtest/gtest.h>

namespace {

using Outcome = CMEJudge::Outcome;
// Letter indexes used by note(); the octave defaults to 5.
constexpr int C = 0, D = 1, E = 2, F = 3, G = 4, A = 5, B = 6;

QList<qint32> values(const std::shared_ptr<CExeOpts>& record)
{
    QList<qint32> list;
    // Items are 1-based and are read up to Count.
    for (qint16 i = 1; i <= record->Count(); ++i)
        list << record->Item(i).lVal();
    return list;
}

CNote note(int letter, int accidental, int octave = 5)
{
    CNote n;
    n.Value(letter, accidental, octave);
    return n;
}

// Levels come in six groups of four: levels 1-4 and 5-8 use the selected key at positions 0 and
// 19, then choices 1 to 4 take four levels each. Within a group the notes go 3, 6, 8, 10. Levels 0
// and 25 fall back to level 1's values.
TEST(DictationCore, LevelsComeInGroupsOfFourOverSixKindsOfKeys)
{
    // Level: choice, key position, notes.
    const struct {
        int level;
        qint32 choice, position;
        int notes;
    } table[] = {{1, 0, 0, 3},   {2, 0, 0, 6},   {3, 0, 0, 8},   {4, 0, 0, 10}, {5, 0, 19, 3},
                 {8, 0, 19, 10}, {9, 1, 0, 3},   {12, 1, 0, 10}, {13, 2, 0, 3}, {16, 2, 0, 10},
                 {17, 3, 0, 3},  {20, 3, 0, 10}, {21, 4, 0, 3},  {22, 4, 0, 6}, {24, 4, 0, 10},
                 {0, 0, 0, 3},   {25, 0, 0, 3}};
    for (const auto& row : table) {
        const MELevel level = MELevels::Preset(row.level);
        EXPECT_EQ(level.choice, row.choice) << row.level;
        EXPECT_EQ(level.keyPosition, row.position) << row.level;
        // Notes are stored as a position counted from 3, so position 7 means 10 notes.
        EXPECT_EQ(3 + level.notesPosition, row.notes) << row.level;
    }
}

TEST(DictationCore, StoredRecordKeepsItsTwelveItems)
{
    COptionsWriter fresh(QStringLiteral("10"));
    CMEStoredOptions().Write(fresh);
    // A new user: selected key C major, a minute, reference, 60 a minute, both scales, 4 notes.
    EXPECT_EQ(values(fresh.Record()), (QList<qint32>{0, 0, 0, 60, 1, 60, -1, -1, 1, 0, 1, 1}));

    CMEStoredOptions o;
    o.choice = 3;
    o.keyPosition = 7;
    o.timed = true;
    o.duration = 240;
    o.reference = false;
    o.speed = 90;
    o.play1 = false;
    o.notesPosition = 12;
    o.userDefined = true;
    o.level = 17;
    o.clef = 6;
    COptionsWriter writer(QStringLiteral("10"));
    o.Write(writer);
    // Item order as written: choice, key position, timed, duration, reference, speed, play1,
    // play2, notes position, user defined, level, clef. True is written as 1 for timed and
    // reference, but as -1 for play1, play2 and user defined.
    const QList<qint32> items{3, 7, 1, 240, 0, 90, 0, -1, 12, -1, 17, 6};
    EXPECT_EQ(values(writer.Record()), items);
    const CMEStoredOptions back = CMEStoredOptions::Read(COptionsReader(writer.Record()));
    COptionsWriter again(QStringLiteral("10"));
    back.Write(again);
    EXPECT_EQ(values(again.Record()), items);
    // Position 12 gives 3 + 12 = 15 notes, and speed 90 gives a beat of 60000 / 90 = 666.7 ms,
    // rounded to 667.
    EXPECT_EQ(back.Notes(), 15);
    EXPECT_EQ(back.Tempo(), 667);
    EXPECT_EQ(back.KeyScales(), (QList<qint32>{1, 2, 1, 3, 1, 4}));

    // Score properties: clef, choice, key position, notes, tempo and reference.
    const QVariantList props = back.ScoreProperties();
    ASSERT_EQ(props.size(), 6);
    EXPECT_EQ(props[0].toInt(), 6);
    EXPECT_EQ(props[1].toInt(), 3);
    EXPECT_EQ(props[2].toInt(), 7);
    EXPECT_EQ(props[3].toInt(), 15);
    EXPECT_EQ(props[4].toInt(), 667);
    EXPECT_FALSE(props[5].toBool());
}

TEST(DictationCore, TheChromaticChoicePlaysNoScale)
{
    CMEStoredOptions o;
    EXPECT_TRUE(o.PlaysScaleFirst());
    EXPECT_TRUE(o.PlaysScaleOnRepeat());
    // With the chromatic choice no scale is played at all and no key list is drawn from, whatever
    // play1 and play2 say.
    o.choice = CMEStoredOptions::kChromatic;
    EXPECT_FALSE(o.PlaysScaleFirst());
    EXPECT_FALSE(o.PlaysScaleOnRepeat());
    EXPECT_TRUE(o.KeyScales().isEmpty());
    // Playing on repeat also depends on play1: switching off the scale before the question
    // switches it off on repeat.
    o.choice = CMEStoredOptions::kMinorKeys;
    o.play1 = false;
    EXPECT_FALSE(o.PlaysScaleOnRepeat()) << "no scale before, none on repeat";
}

TEST(DictationCore, WithTheReferenceAMelodyOfNNotesNeedsNMinusOneEntries)
{
    CMEJudge judge;
    // With the reference the first note counts as written, so entries start at position 2 and the
    // fourth note completes the melody; a note after completion is ignored.
    judge.NewQuestion({60, 62, 64, 65}, true);
    EXPECT_EQ(judge.Expected(), 2);
    EXPECT_EQ(judge.Note(62, false), Outcome::Right);
    EXPECT_EQ(judge.Note(64, false), Outcome::Right);
    EXPECT_EQ(judge.Note(65, false), Outcome::Complete);
    EXPECT_EQ(judge.Note(65, false), Outcome::Ignored);
    judge.NewQuestion({60, 62}, false);
    EXPECT_EQ(judge.Expected(), 1);
}

TEST(DictationCore, TypedNotesTakeAnyOctaveKeysTheirOwn)
{
    CMEJudge judge;
    judge.NewQuestion({60, 67, 64}, false);
    // 72 is 60 an octave up: wrong from a key, right when typed. 55 typed matches 67 an octave
    // down; 65 typed against 64 is wrong, and Expected stays at 3.
    EXPECT_EQ(judge.Note(72, false), Outcome::Wrong) << "a key an octave off";
    EXPECT_EQ(judge.Note(72, true), Outcome::Right) << "typed an octave off";
    EXPECT_EQ(judge.Note(55, true), Outcome::Right);
    EXPECT_EQ(judge.Note(65, true), Outcome::Wrong);
    EXPECT_EQ(judge.Expected(), 3);
}

TEST(DictationCore, AMIDIBatchWritesUntilItsFirstWrongNote)
{
    CMEJudge judge;
    judge.NewQuestion({60, 62, 64, 65}, false);
    // Zero values are ignored, so a batch of only zeros changes nothing.
    EXPECT_EQ(judge.MIDIBatch({0, 0}), Outcome::Ignored);
    EXPECT_EQ(judge.MIDIBatch({60, 63, 64}), Outcome::Wrong);
    EXPECT_TRUE(judge.Written(1)) << "the right first note stays written";
    EXPECT_FALSE(judge.Written(2));
    EXPECT_FALSE(judge.Written(3)) << "the rest of the batch is dropped";
    // Here 62 and 64 are written and position 4 is still expected after the batch; a later batch
    // with 65 completes the melody.
    EXPECT_EQ(judge.MIDIBatch({62, 64, 0, 65}), Outcome::Right);
    EXPECT_EQ(judge.Expected(), 4);
    EXPECT_EQ(judge.MIDIBatch({65}), Outcome::Complete);
}

TEST(DictationCore, RepeatsStartFromTheFirstStepOrBeforeTheNextNote)
{
    CMEJudge judge;
    judge.NewQuestion({60, 62, 64, 65}, false);
    // After two notes the "from current" repeat starts at step 2, the last written note, while the
    // other starts at step 1.
    EXPECT_EQ(judge.RepeatStep(true), 1) << "nothing written yet";
    EXPECT_EQ(judge.RepeatStep(false), 1);
    judge.Note(60, false);
    judge.Note(62, false);
    EXPECT_EQ(judge.RepeatStep(true), 2);
    EXPECT_EQ(judge.RepeatStep(false), 1);
    EXPECT_EQ(judge.WrittenCount(), 2);
}

TEST(DictationCore, StaffSignsFollowTheKeyThenTheLastNoteOnTheSameLetter)
{
    // F is the one sharp of G major. A note that follows the key gives 0 under a signature, and a
    // plain note with no signature gives 1. A note that differs from the key or from an earlier
    // note on its letter gives 2, unless the note right before has the same letter and sign, which
    // gives 0.
    const QList<int> gMajor{F};
    const QList<int> none;
    const struct {
        const char* what;
        QList<CNote> melody;
        int index;
        QList<int> sharps;
        int mode;
    } cases[] = {
        {"in the key", {note(F, 1)}, 0, gMajor, 0},
        {"against the key", {note(F, 0)}, 0, gMajor, 2},
        {"no signature, plain", {note(C, 0)}, 0, none, 1},
        {"against the key, repeated at once", {note(F, 0), note(F, 0)}, 1, gMajor, 0},
        {"against the key, repeated later", {note(F, 0), note(G, 0), note(F, 0)}, 2, gMajor, 2},
        {"in the key after a natural", {note(F, 0), note(F, 1)}, 1, gMajor, 2},
        {"no signature, altered then plain", {note(C, 1), note(C, 0)}, 1, none, 2},
        {"no signature, plain again later", {note(C, 0), note(D, 0), note(C, 0)}, 2, none, 1},
        {"no signature, altered again later", {note(C, 1), note(D, 0), note(C, 1)}, 2, none, 2},
        {"no signature, altered at once", {note(C, 1), note(C, 1)}, 1, none, 0},
        {"another octave counts", {note(F, 0, 4), note(E, 0), note(F, 1, 5)}, 2, gMajor, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MEStaffSigns::Mode(c.melody, c.index, c.sharps, {}), c.mode) << c.what;
    // The same rule holds for flats: B flat in a key with B flat, and A, which that key leaves
    // alone, both give 0.
    EXPECT_EQ(MEStaffSigns::Mode({note(B, -1)}, 0, {}, {B}), 0) << "flat keys";
    EXPECT_EQ(MEStaffSigns::Mode({note(A, 0)}, 0, {}, {B}), 0);
}

} // namespace
