/*
 * Tests the non-visual core of chord ear training: the level presets, the stored options record,
 * the judge of played notes and named chords, and the question generator with its note sequences.
 * Presets are compared row by row against tables written here. The chord lists in these tables are
 * 1-based list positions turned into a bit mask, or a single group index for the tree types. The
 * record tests write a CChordEarRecord through COptionsWriter, read it back through
 * COptionsReader, and check the derived chords, inversions and tempo. The generator test fixes the
 * random seed so that every run repeats the same draws.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordEarJudge.h"
#include "exercises/chords/CChordEarRecord.h"
#include "exercises/chords/ChordEarLevels.h"
#include "exercises/chords/ChordEarQuestion.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "generate/CAleaChord.h"
#include "generate/CRandomSource.h"
#include "midi/sequence/CSequence.h"
#include "store/CExeOpts.h"
#include "text/TextIds.h"
#include "theory/CChord.h"

#include <gtest/gtest.h>

namespace {

using Outcome = CChordEarJudge::Outcome;

// Builds a chord from its ID, letter, accidental, octave and inversion. A false from Value fails
// the test, but the chord is still returned.
CChord chord(int id, int letter, int accidental, int octave, int inversion)
{
    CChord c;
    EXPECT_TRUE(c.Value(id, letter, accidental, octave, inversion));
    return c;
}

// One preset as the level tables give it: list positions (or groups), added inversions, block.
struct Row {
    int level;
    QList<int> items;
    QList<qint32> inversions;
    bool block;
};

// Item n sets bit n - 1; for example {1, 2, 3} gives 0b111 and {5} gives 0b10000.
qint32 maskOf(const QList<int>& items)
{
    qint32 mask = 0;
    for (const int item : items)
        mask |= 1 << (item - 1);
    return mask;
}

// Checks the number of levels first and then each preset. With groups, the first item is used as
// the preset's value itself rather than turned into a mask.
void expectRows(int type, const QList<Row>& rows, bool groups)
{
    EXPECT_EQ(ChordEarLevels::Levels(type), rows.size()) << type;
    for (const Row& row : rows) {
        const ChordEarLevel preset = ChordEarLevels::Preset(type, row.level);
        const qint32 items = groups ? qint32(row.items.value(0)) : maskOf(row.items);
        EXPECT_EQ(preset, (ChordEarLevel{items, row.inversions, row.block}))
            << "type " << type << " level " << row.level;
    }
}

// These are added-inversion lists, with root position numbered 1. k1st adds the first inversion
// (2), and k4th adds the first through fourth inversions (2 to 5).
const QList<qint32> k1st{2};
const QList<qint32> k2nd{2, 3};
const QList<qint32> k3rd{2, 3, 4};
const QList<qint32> k4th{2, 3, 4, 5};

TEST(ChordEarCore, TriadLevels)
{
    expectRows(TestTypes::TriadEarTraining,
               {{1, {1, 2}, {}, false},
                {2, {1, 2, 3}, {}, false},
                {3, {1, 2, 3, 4}, {}, false},
                {4, {1, 2, 3, 4}, {}, true},
                {5, {1}, k1st, false},
                {6, {1}, k2nd, false},
                {7, {2}, k1st, false},
                {8, {2}, k2nd, false},
                {9, {3}, k1st, false},
                {10, {3}, k2nd, false},
                {11, {1, 2, 3, 4}, k2nd, true}},
               false);
}

TEST(ChordEarCore, SeventhLevels)
{
    QList<Row> rows;
    // Level n offers the first n + 1 sevenths, so level 1 has {1, 2} and level 6 has all seven.
    for (int n = 1; n <= 6; ++n) {
        QList<int> items;
        for (int i = 1; i <= n + 1; ++i)
            items << i;
        rows << Row{n, items, {}, false};
    }
    rows << Row{7, {1, 2, 3, 4, 5, 6, 7}, {}, true};
    rows << Row{8, {1}, k1st, false} << Row{9, {1}, k2nd, false} << Row{10, {1}, k3rd, false};
    rows << Row{11, {2}, k1st, false} << Row{12, {2}, k2nd, false} << Row{13, {2}, k3rd, false};
    rows << Row{14, {3}, k1st, false} << Row{15, {3}, k2nd, false} << Row{16, {3}, k3rd, false};
    rows << Row{17, {5}, k1st, false} << Row{18, {5}, k2nd, false} << Row{19, {5}, k3rd, false};
    rows << Row{20, {1, 2, 3, 4, 5}, k3rd, true};
    expectRows(TestTypes::SeventhEarTraining, rows, false);
}

TEST(ChordEarCore, NinthLevels)
{
    QList<Row> rows{{1, {1, 2}, {}, false},
                    {2, {1, 2, 3}, {}, false},
                    {3, {1, 2, 3, 4}, {}, false},
                    {4, {1, 2, 3, 4, 5}, {}, false},
                    {5, {1, 2, 3, 4, 5}, {}, true}};
    for (int item = 1; item <= 5; ++item) {
        // Each single ninth gets four levels, one for each added-inversion list. Ninth 1 takes
        // levels 6 to 9, and ninth 5 takes levels 22 to 25.
        const int first = 6 + (item - 1) * 4;
        rows << Row{first, {item}, k1st, false} << Row{first + 1, {item}, k2nd, false}
             << Row{first + 2, {item}, k3rd, false} << Row{first + 3, {item}, k4th, false};
    }
    rows << Row{26, {1, 2, 3, 4, 5}, k4th, false} << Row{27, {1, 2, 3, 4, 5}, k4th, true};
    expectRows(TestTypes::NinthEarTraining, rows, false);
}

TEST(ChordEarCore, TreeLevels)
{
    expectRows(TestTypes::EleventhThirteenthEarTraining,
               {{1, {1}, {}, false},
                {2, {2}, {}, false},
                {3, {3}, {}, false},
                {4, {4}, {}, false},
                {5, {5}, {}, false},
                {6, {5}, {}, true}},
               true);
    // Every mixed-type preset uses group 0; the presets differ only in their inversions and the
    // block flag.
    expectRows(TestTypes::MixedChordEarTraining,
               {{1, {0}, {}, false},
                {2, {0}, k1st, false},
                {3, {0}, k2nd, false},
                {4, {0}, k3rd, false},
                {5, {0}, k4th, false},
                {6, {0}, k4th, true}},
               true);
    EXPECT_FALSE(ChordEarLevels::ResetsSpeed(TestTypes::EleventhThirteenthEarTraining));
    EXPECT_TRUE(ChordEarLevels::ResetsSpeed(TestTypes::MixedChordEarTraining));
}

TEST(ChordEarCore, TheRecordKeepsItsFourteenItemsInOrder)
{
    CChordEarRecord list(TestTypes::SeventhEarTraining);
    // 0b10001 checks list items 1 and 5.
    list.mask = 0b10001;
    list.timed = true;
    list.duration = 90;
    list.reference = false;
    list.speed = 25;
    list.inversionChecks = {true, true, false, true, true};
    list.userDefined = true;
    list.level = 12;
    list.clef = 3;
    list.arpeggio = false;
    COptionsWriter writer(QStringLiteral("22"));
    list.Write(writer);
    const auto record = writer.Record();
    ASSERT_EQ(record->Count(), 14);
    QList<qint32> items;
    for (qint16 i = 1; i <= 14; ++i)
        items << record->Item(i).lVal();
    // The flags are written as integers. userDefined true is stored as -1, while the other true
    // flags, timed and the inversion checks, are stored as 1. Speed is stored as given, here 25.
    EXPECT_EQ(items, (QList<qint32>{17, 1, 90, 0, 25, 1, 1, 0, 1, 1, -1, 12, 3, 0}));

    const CChordEarRecord back = CChordEarRecord::Read(22, COptionsReader(record));
    EXPECT_EQ(back.Chords(), (QList<qint32>{5, 9}));
    EXPECT_EQ(back.Inversions(), (QList<qint32>{1, 2, 4})) << "sevenths have no fourth inversion";
    // Tempo is speed times 100, so 25 gives 2500 and the default 60 gives 6000.
    EXPECT_EQ(back.Tempo(), 2500);
    EXPECT_FALSE(back.reference);
    EXPECT_FALSE(back.arpeggio);
    EXPECT_TRUE(back.userDefined);
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.clef, 3);
    // Holds the clef, the chords, a zero, the inversions and the tempo, followed by two false
    // flags, in that order.
    EXPECT_EQ(back.ScoreProperties(),
              (QVariantList{QVariant::fromValue(qint16(3)), QVariantList{5, 9}, QVariant(0),
                            QVariantList{1, 2, 4}, QVariant::fromValue(qint16(2500)),
                            QVariant(false), QVariant(false)}));

    CChordEarRecord tree(TestTypes::EleventhThirteenthEarTraining);
    // Tree types store node text instead of a mask, so item 1 is written as a string.
    tree.nodes = QStringLiteral("00000111000000000000000");
    COptionsWriter treeWriter(QStringLiteral("24"));
    tree.Write(treeWriter);
    ASSERT_EQ(treeWriter.Record()->Count(), 14);
    EXPECT_EQ(treeWriter.Record()->Item(1).Kind(), CExeOpt::kKindString);
    const auto treeBack = CChordEarRecord::Read(24, COptionsReader(treeWriter.Record()));
    EXPECT_EQ(treeBack.Chords(), (QList<qint32>{23, 24}));
}

TEST(ChordEarCore, ANewUserHearsEveryChordArpeggiatedInRootPositionWithTheFirstNote)
{
    for (int type = TestTypes::TriadEarTraining; type <= TestTypes::MixedChordEarTraining; ++type) {
        // A null reader gives a record with nothing stored, so every field takes its default.
        const CChordEarRecord r = CChordEarRecord::Read(type, COptionsReader(nullptr));
        EXPECT_FALSE(r.Chords().isEmpty()) << type;
        EXPECT_EQ(r.Chords(), CChordEarRecord(type).Chords()) << type;
        EXPECT_EQ(r.Inversions(), QList<qint32>{1}) << type;
        EXPECT_FALSE(r.timed);
        EXPECT_EQ(r.duration, 60);
        EXPECT_TRUE(r.reference);
        EXPECT_EQ(r.speed, 60);
        EXPECT_EQ(r.Tempo(), 6000);
        EXPECT_TRUE(r.arpeggio);
        EXPECT_EQ(r.level, 1);
        EXPECT_EQ(r.clef, 1);
    }
    // The default triad chords come in the order 1, 2, 4, 3 rather than in ID order.
    EXPECT_EQ(CChordEarRecord(TestTypes::TriadEarTraining).Chords(), (QList<qint32>{1, 2, 4, 3}));
}

TEST(ChordEarCore, TooFewChordsAndInversionsAreRefusedForEveryType)
{
    for (int type = TestTypes::TriadEarTraining; type <= TestTypes::MixedChordEarTraining; ++type) {
        CChordEarRecord r(type);
        EXPECT_EQ(r.Refusal(), 0) << type;
        // Both the mask and the node text are narrowed to one chord, so Chords() has a single
        // entry whichever of the two the type uses.
        r.mask = 0b1;
        // The first group and its first chord.
        r.nodes = QStringLiteral("11") + QString(80, u'0');
        EXPECT_EQ(r.Chords().size(), 1) << type;
        EXPECT_EQ(r.Refusal(), TextId::YouMustSelectAtLeastTwo) << type;
        // With a second inversion checked the refusal is lifted, so a single chord is enough once
        // two inversions are allowed.
        r.inversionChecks = {true, true, false, false, false};
        EXPECT_EQ(r.Refusal(), 0) << type;
    }
}

TEST(ChordEarCore, NamedChordsNeedTheInversionUnlessTheySoundAlikeInEvery)
{
    // Each case pairs a played chord with the ID and inversion given for it. IDs 3 and 8 are right
    // in any inversion, ID 1 only in its own, and a wrong ID is never right.
    const struct {
        CChord chord;
        int id, inversion;
        bool right;
    } cases[] = {
        {chord(3, 0, 0, 5, 2), 3, 1, true},
        {chord(3, 0, 0, 5, 3), 3, 2, true},
        {chord(3, 0, 0, 5, 1), 1, 1, false},
        {chord(1, 0, 0, 5, 2), 1, 1, false},
        {chord(1, 0, 0, 5, 2), 1, 2, true},
        {chord(8, 1, 0, 5, 4), 8, 1, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CChordEarJudge::NamedRight(c.chord, c.id, c.inversion), c.right)
            << c.chord.ID() << "/" << c.chord.Inversion() << " as " << c.id << "/" << c.inversion;
}

TEST(ChordEarCore, NotesBecomeKnownByKeyOrByPitchClassOnTheStaff)
{
    CChordEarJudge judge;
    // C major in root position from middle C.
    judge.NewQuestion({60, 64, 67}, true);
    // Note 60 counts as known from the start because the flag was true. A staff note matches by
    // pitch class, so 76 names E, and the key that completes the chord gives Right.
    EXPECT_EQ(judge.StaffNote(76), Outcome::Recognised) << "E in any octave";
    EXPECT_EQ(judge.StaffNote(64), Outcome::Wrong) << "E is already known";
    EXPECT_EQ(judge.KeyboardNote(55), Outcome::Wrong) << "the keyboard needs the exact key";
    EXPECT_EQ(judge.KeyboardNote(67), Outcome::Right);
    EXPECT_EQ(judge.KnownKeys(), (QList<int>{60, 64, 67}));

    judge.NewQuestion({60, 64, 67}, false);
    EXPECT_EQ(judge.StaffNote(48), Outcome::Wrong) << "the lowest note is not taken from the staff";
    EXPECT_EQ(judge.KeyboardNote(60), Outcome::Recognised);

    judge.NewQuestion({60, 64, 67}, false);
    // Zero and negative values are not keys. A set holding only such values gives no outcome, and
    // the 0 beside 67 is ignored.
    EXPECT_EQ(judge.MIDIKeys({0, -1}), std::nullopt);
    EXPECT_EQ(judge.MIDIKeys({60, 64}), Outcome::Recognised);
    EXPECT_EQ(judge.MIDIKeys({67, 0}), Outcome::Right);
    judge.NewQuestion({60, 64, 67}, false);
    // A single wrong key makes the whole set Wrong.
    EXPECT_EQ(judge.MIDIKeys({60, 61}), Outcome::Wrong);
}

TEST(ChordEarCore, AChordThatSoundsAlikeInEveryInversionIsNotAskedTwiceOnTheSameKey)
{
    const CChord dim7 = chord(8, 0, 0, 5, 1);
    const CChord dim7Again = chord(8, 0, 0, 5, 1);
    const CChord dim7Higher = chord(8, 1, 0, 5, 1);
    const CChord major = chord(1, 0, 0, 5, 1);
    // The same diminished seventh on the same key sounds alike, but one on a different letter does
    // not, and a major chord never matches, not even itself.
    EXPECT_TRUE(ChordEarQuestion::SoundsLikePrevious(dim7Again, dim7));
    EXPECT_FALSE(ChordEarQuestion::SoundsLikePrevious(dim7Higher, dim7));
    EXPECT_FALSE(ChordEarQuestion::SoundsLikePrevious(major, major));

    // A fixed seed makes the 200 draws repeat. It is released at the end so that other tests get
    // random values again.
    CRandomSource::FixSeed(7);
    CAleaChord generator;
    // Clef 1 limits the generator to MIDI values 56 to 84.
    ChordEarQuestion::UseRegister(generator, 1);
    EXPECT_EQ(generator.MinMIDIVal(), 56);
    EXPECT_EQ(generator.MaxMIDIVal(), 84);
    CChordEarRecord options(TestTypes::SeventhEarTraining);
    // Allows only list item 4, which the loop asserts is ID 8, in root position and three
    // inversions.
    options.mask = 0b1000;
    options.inversionChecks = {true, true, true, true, false};
    CChord previous = ChordEarQuestion::Next(generator, options, nullptr);
    // Each draw is compared with the one before it, so no two questions in a row sound alike.
    for (int i = 0; i < 200; ++i) {
        const CChord next = ChordEarQuestion::Next(generator, options, &previous);
        ASSERT_EQ(next.ID(), 8);
        ASSERT_FALSE(ChordEarQuestion::SoundsLikePrevious(next, previous)) << i;
        previous = next;
    }
    CRandomSource::ReleaseSeed();
}

TEST(ChordEarCore, ArpeggiosEnterNoteByNoteAndBlocksTogether)
{
    const CChord c = chord(1, 0, 0, 5, 1);
    // For the arpeggio, the notes enter one per step: the first two last 100, and the third holds
    // for 3000. A final zero-length step carries all three events.
    const auto arpeggio = ChordEarQuestion::Sequence(c, {true, false, false}, true, 3000, 100, 0);
    ASSERT_EQ(arpeggio->SeqSteps(), 4);
    EXPECT_EQ(arpeggio->SeqStep(1).Duration(), 100);
    EXPECT_EQ(arpeggio->SeqStep(2).Duration(), 100);
    EXPECT_EQ(arpeggio->SeqStep(3).Duration(), 3000);
    EXPECT_EQ(arpeggio->SeqStep(3).SeqEvents(), 1);
    EXPECT_EQ(arpeggio->SeqStep(4).Duration(), 0);
    EXPECT_EQ(arpeggio->SeqStep(4).SeqEvents(), 3);
    // For the block chord, a single step holds all three notes for 3000, followed by a zero-length
    // step.
    const auto block = ChordEarQuestion::Sequence(c, {true, false, false}, false, 3000, 100, 0);
    ASSERT_EQ(block->SeqSteps(), 2);
    EXPECT_EQ(block->SeqStep(1).Duration(), 3000);
    EXPECT_EQ(block->SeqStep(1).SeqEvents(), 3);
    EXPECT_EQ(block->SeqStep(2).Duration(), 0);
}

} // namespace
