/*
 * Tests the chord exercise logic with no windows: family node orders and masks, node texts, the
 * thirteen-item options record, first-use defaults, refusal rules, level counts, note entry in
 * construction, answer rules in identification, inversion keys, told names, note layout and
 * registers by clef. The fixture's language source reads language, so a test can switch to Spanish
 * partway through. The note and chord helpers build values from letter, accidental and octave;
 * chord also expects CChord::Value to succeed. A second unnamed namespace checks the answer trees
 * built from checked nodes, using flatten to write each tree as indented tags.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordConstruction.h"
#include "exercises/chords/CChordTheoryRecord.h"
#include "exercises/chords/ChordAnswer.h"
#include "exercises/chords/ChordKinds.h"
#include "exercises/chords/ChordLevels.h"
#include "exercises/chords/ChordNoteLayout.h"
#include "exercises/chords/ChordRegister.h"
#include "exercises/chords/ChordSelection.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "generate/CAleaChord.h"
#include "generate/CRandomSource.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"
#include "theory/CChord.h"
#include "theory/CNote.h"

#include <gtest/gtest.h>

namespace {

using ChordKinds::Kind;
using Outcome = CChordConstruction::Outcome;

class ChordsCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLangSource([this] { return language; });
    }
    void TearDown() override { SetLangSource(nullptr); }

    static CNote note(int letter, int accidental, int octave)
    {
        CNote n;
        n.Value(letter, accidental, octave);
        return n;
    }
    static CChord chord(int id, int letter, int accidental, int octave, int inversion)
    {
        CChord c;
        // Value reports whether the id, note and inversion make a valid chord.
        EXPECT_TRUE(c.Value(id, letter, accidental, octave, inversion));
        return c;
    }

    int language = Lang::English;
};

TEST_F(ChordsCore, FamiliesOfferTheirChordsInListOrTreeOrder)
{
    const struct {
        Kind kind;
        QList<int> tags;
    } cases[] = {
        {Kind::Triads, {1, 2, 4, 3}},
        {Kind::Sevenths, {5, 6, 7, 8, 9, 10, 11}},
        {Kind::Ninths, {16, 17, 19, 18, 20}},
        {Kind::Extended,
         {1485, 21, 22, 30, 31, 1496, 23, 24, 32, 33, 34, 1518, 25, 26, 35, 1517, 27, 28, 36, 37,
          1516, 29, 38}},
        {Kind::Mixed,
         {1003, 1, 2, 3, 4, 1006, 5, 6, 7, 8, 9, 10, 11, 1641, 16, 17, 18, 19, 20, 1642,
          1485, 21, 22, 30, 31, 1496, 23, 24, 32, 33, 34, 1518, 25, 26, 35, 1517, 27, 28, 36, 37,
          1516, 29, 38}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChordSelection::NodeTags(c.kind), c.tags) << int(c.kind);
}

TEST_F(ChordsCore, TypesBelongToTheirFamiliesWithTheirInversionBoxes)
{
    const struct {
        int type;
        Kind kind;
        bool tree;
        QList<bool> enabled;
    } cases[] = {
        {11, Kind::Triads, false, {true, true, true, false, false}},
        {17, Kind::Sevenths, false, {true, true, true, true, false}},
        {13, Kind::Ninths, false, {true, true, true, true, true}},
        {19, Kind::Extended, true, {true, false, false, false, false}},
        {15, Kind::Mixed, true, {true, true, true, true, true}},
        {25, Kind::Mixed, true, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChordKinds::KindOf(c.type), c.kind) << c.type;
        EXPECT_EQ(ChordKinds::UsesTree(c.kind), c.tree) << c.type;
        for (int inversion = 1; inversion <= 5; ++inversion)
            EXPECT_EQ(ChordKinds::InversionEnabled(c.kind, inversion), c.enabled[inversion - 1])
                << c.type << " inversion " << inversion;
    }
    EXPECT_TRUE(ChordKinds::IsConstruction(15));
    EXPECT_FALSE(ChordKinds::IsConstruction(16));
    EXPECT_TRUE(ChordKinds::IsIdentification(20));
    EXPECT_FALSE(ChordKinds::IsIdentification(21));
}

TEST_F(ChordsCore, SelectionsReadFromMasksAndNodeTexts)
{
    // Bits 1 and 3 pick the second and fourth items of the list order {1, 2, 4, 3}, giving 2 and
    // 3.
    EXPECT_EQ(ChordSelection::IdsFromMask(Kind::Triads, 0b1010), (QList<qint32>{2, 3}));
    // -1 sets every bit, so every chord is taken in list order.
    EXPECT_EQ(ChordSelection::IdsFromMask(Kind::Ninths, -1), (QList<qint32>{16, 17, 19, 18, 20}));
    EXPECT_EQ(ChordSelection::FirstItemsMask(Kind::Sevenths, 3), 0b111);
    // Asking for nine of the seven sevenths sets all seven bits.
    EXPECT_EQ(ChordSelection::FirstItemsMask(Kind::Sevenths, 9), 0b1111111);
    // Groups carry no chord; "0" unchecks, any other character checks, a short text checks the rest.
    EXPECT_EQ(ChordSelection::IdsFromNodeText(Kind::Extended, QStringLiteral("10100000000000000000000")),
              (QList<qint32>{22}));
    // The last character, index 22, is chord 38.
    EXPECT_EQ(ChordSelection::IdsFromNodeText(Kind::Extended,
                                              QStringLiteral("0000000000000000000000x")),
              (QList<qint32>{38}));
    // The two missing characters, the nodes for 29 and 38, count as checked.
    EXPECT_EQ(ChordSelection::IdsFromNodeText(Kind::Extended,
                                              QStringLiteral("000000000000000000000")),
              (QList<qint32>{29, 38}));
    EXPECT_EQ(ChordSelection::AllNodesText(Kind::Mixed, false), QString(43, QLatin1Char('0')));
}

TEST_F(ChordsCore, TheRecordKeepsItsThirteenItemsInOrder)
{
    CChordTheoryRecord list(TestTypes::SeventhIdentification);
    list.mask = 0b101;
    list.timed = true;
    list.duration = 150;
    list.inversionChecks = {true, false, true, false, true};
    list.accidentals = 2;
    list.play = false;
    list.userDefined = true;
    list.level = 4;
    list.clef = 6;
    COptionsWriter writer(QStringLiteral("17"));
    list.Write(writer);
    const auto record = writer.Record();
    ASSERT_EQ(record->Count(), 13);
    QList<qint32> items;
    for (qint16 i = 1; i <= 13; ++i)
        items << record->Item(i).lVal();
    // Mask 5, timed 1, duration, the inversion checks as 1 or 0, accidentals 2, play 0, user
    // defined -1, level and clef.
    EXPECT_EQ(items, (QList<qint32>{5, 1, 150, 1, 0, 1, 0, 1, 2, 0, -1, 4, 6}));

    const CChordTheoryRecord back = CChordTheoryRecord::Read(17, COptionsReader(record));
    // Mask 0b101 picks the first and third sevenths.
    EXPECT_EQ(back.Chords(), (QList<qint32>{5, 7}));
    EXPECT_EQ(back.Inversions(), (QList<qint32>{1, 3})) << "sevenths have no fourth inversion";
    EXPECT_TRUE(back.timed);
    EXPECT_EQ(back.duration, 150);
    EXPECT_EQ(back.accidentals, 2);
    EXPECT_FALSE(back.play);
    EXPECT_TRUE(back.userDefined);
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.clef, 6);

    CChordTheoryRecord tree(TestTypes::EleventhThirteenthConstruction);
    // Indices 5 to 7 are group 1496 and chords 23 and 24.
    tree.nodes = QStringLiteral("00000111000000000000000");
    COptionsWriter treeWriter(QStringLiteral("14"));
    tree.Write(treeWriter);
    ASSERT_EQ(treeWriter.Record()->Count(), 13);
    // Tree types store the node text as item 1, a string instead of a mask.
    EXPECT_EQ(treeWriter.Record()->Item(1).Kind(), CExeOpt::kKindString);
    EXPECT_EQ(treeWriter.Record()->Item(1).sVal(), tree.nodes);
    const auto treeBack = CChordTheoryRecord::Read(14, COptionsReader(treeWriter.Record()));
    EXPECT_EQ(treeBack.Chords(), (QList<qint32>{23, 24}));
}

TEST_F(ChordsCore, ANewUsersRecordChecksEveryChordInRootPosition)
{
    for (int type = TestTypes::TriadConstruction; type <= TestTypes::MixedChordIdentification; ++type) {
        // With no stored record the reader gives the first-use defaults.
        const CChordTheoryRecord r = CChordTheoryRecord::Read(type, COptionsReader(nullptr));
        QList<qint32> chords;
        // Every chord of the family, in node order, with group tags left out.
        for (int tag : ChordSelection::NodeTags(ChordKinds::KindOf(type)))
            if (!ChordSelection::IsGroupTag(tag))
                chords << tag;
        EXPECT_EQ(r.Chords(), chords) << type;
        EXPECT_EQ(r.Inversions(), QList<qint32>{1}) << type;
        EXPECT_EQ(r.accidentals, 1);
        EXPECT_TRUE(r.play);
        EXPECT_FALSE(r.timed);
        EXPECT_EQ(r.duration, 60);
        EXPECT_EQ(r.clef, 1);
        EXPECT_EQ(r.level, 1);
    }
}

TEST_F(ChordsCore, ThirdAndFourthInversionsCountOnlyWhereTheFamilyHasThem)
{
    const struct {
        int type;
        QList<qint32> inversions;
    } cases[] = {{11, {1, 2, 3}}, {12, {1, 2, 3, 4}}, {18, {1, 2, 3, 4, 5}}, {20, {1, 2, 3, 4, 5}},
                 {14, {1, 2, 3}}};
    for (const auto& c : cases) {
        CChordTheoryRecord r(c.type);
        r.inversionChecks = {true, true, true, true, true};
        EXPECT_EQ(r.Inversions(), c.inversions) << c.type;
    }
}

TEST_F(ChordsCore, RefusalsFollowTheConstructionAndTheAnswerRules)
{
    const struct {
        int type, chords, inversions, refusal;
    } cases[] = {
        {11, 1, 1, 0},    {11, 0, 3, 1172}, {15, 3, 0, 1172}, {16, 1, 1, 1171},
        {16, 1, 2, 0},    {16, 2, 1, 0},    {20, 0, 5, 1171}, {19, 4, 0, 1171},
        {22, 1, 1, 1171}, {22, 2, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CChordTheoryRecord::Refusal(c.type, c.chords, c.inversions), c.refusal)
            << c.type << " " << c.chords << " " << c.inversions;
}

TEST_F(ChordsCore, LevelCountsOfEveryType)
{
    const int levels[] = {7, 11, 10, 6, 6, 6, 10, 9, 5, 6};
    for (int type = 11; type <= 20; ++type)
        EXPECT_EQ(ChordLevels::Levels(type), levels[type - 11]) << type;
}

TEST_F(ChordsCore, ConstructionTakesTheMissingNotesInAnyOrder)
{
    // C major in first inversion: E5 given, G5 and C6 to write.
    const CChord cMajor = chord(1, 0, 0, 5, 2);
    // The bass of the first inversion is letter 2, so the E is the note given.
    ASSERT_EQ(cMajor.Note(1)->Note(), 2);
    const struct {
        QList<CNote> entered;
        bool typed;
        QList<Outcome> outcomes;
    } cases[] = {
        {{note(4, 0, 5), note(0, 0, 6)}, false, {Outcome::Known, Outcome::Complete}},
        {{note(0, 0, 6), note(4, 0, 5)}, false, {Outcome::Known, Outcome::Complete}},
        {{note(2, 0, 5)}, false, {Outcome::Wrong}},
        {{note(4, 0, 5), note(4, 0, 5)}, false, {Outcome::Known, Outcome::Wrong}},
        // Typed notes in any octave; the mouse needs the right one.
        {{note(4, 0, 3), note(0, 0, 5)}, true, {Outcome::Known, Outcome::Complete}},
        {{note(4, 0, 4), note(0, 0, 5)}, false, {Outcome::Wrong, Outcome::Wrong}},
        // Letter and accidental: the enharmonic A double flat is no G.
        {{note(5, -2, 5), note(4, 1, 5), note(1, 0, 6)}, true,
         {Outcome::Wrong, Outcome::Wrong, Outcome::Wrong}},
    };
    for (const auto& c : cases) {
        CChordConstruction question;
        question.Start(cMajor);
        EXPECT_TRUE(question.Known(1));
        EXPECT_EQ(question.KnownNotes().size(), 1);
        QList<Outcome> got;
        for (const CNote& n : c.entered)
            got << question.Enter(n, c.typed);
        EXPECT_EQ(got, c.outcomes) << c.entered.size() << (c.typed ? " typed" : " mouse");
    }
}

TEST_F(ChordsCore, IdentificationNeedsTypeAndInversionExceptForChordsThatSoundAlike)
{
    using ChordAnswer::InversionRule;
    const struct {
        CChord chord;
        int id, inversion;
        bool exact, byEar;
    } cases[] = {
        {chord(1, 0, 0, 5, 2), 1, 2, true, true},
        {chord(1, 0, 0, 5, 2), 1, 1, false, false},
        {chord(1, 0, 0, 5, 2), 2, 2, false, false},
        {chord(3, 0, 0, 5, 2), 3, 1, false, true},
        {chord(3, 0, 0, 5, 3), 3, 2, false, true},
        {chord(8, 1, 0, 5, 4), 8, 1, false, true},
        {chord(8, 1, 0, 5, 4), 9, 4, false, false},
        {chord(5, 4, 0, 4, 1), 5, 1, true, true},
        {chord(5, 4, 0, 4, 1), 1000, 1, false, false},
    };
    // Exact needs both the id and the inversion; the by-ear rule accepts chords 3 and 8 in any
    // inversion, but never a different id.
    for (const auto& c : cases) {
        EXPECT_EQ(ChordAnswer::IsRight(c.chord, c.id, c.inversion, InversionRule::Exact), c.exact)
            << c.chord.ID() << "/" << c.chord.Inversion() << " as " << c.id << "/" << c.inversion;
        EXPECT_EQ(ChordAnswer::IsRight(c.chord, c.id, c.inversion,
                                       InversionRule::SameSoundAnyInversion),
                  c.byEar)
            << c.chord.ID() << "/" << c.chord.Inversion() << " as " << c.id << "/" << c.inversion;
    }
}

TEST_F(ChordsCore, OnlyInversionsAChordCanTakeAreOffered)
{
    const struct {
        QList<qint32> chords, inversions, possible;
    } cases[] = {
        {{1, 2}, {2}, {2}},
        {{5, 21}, {2, 3}, {1, 2, 3}},   // an 11th stays in root position
        {{1, 16}, {4, 5}, {1, 4, 5}},   // a triad has no third inversion
        {{30, 38}, {1, 2, 3, 4, 5}, {1}},
        {{16}, {5, 1}, {1, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChordAnswer::PossibleInversions(c.chords, c.inversions), c.possible)
            << c.chords.size() << " " << c.inversions.size();
}

TEST_F(ChordsCore, InversionKeys)
{
    const struct {
        char key;
        std::optional<int> inversion;
    } cases[] = {{'R', 1}, {'r', 1}, {'F', 1}, {'f', 1}, {'1', 2}, {'!', 2}, {'2', 3}, {'@', 3},
                 {'3', 4}, {'#', 4}, {'4', 5}, {'$', 5}, {'5', std::nullopt}, {'x', std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(ChordAnswer::InversionForKey(QLatin1Char(c.key)), c.inversion) << c.key;
}

TEST_F(ChordsCore, ToldNamesAreCapitalisedInEnglishAndLowerInSpanish)
{
    // Chord 2 on letter 1 in its third inversion setting, which reads "Second" in the told name.
    const CChord dMinor = chord(2, 1, 0, 5, 3);
    const CChord cSharpSeventh = chord(5, 0, 1, 5, 1);
    EXPECT_EQ(ChordAnswer::ToldName(dMinor, false), QStringLiteral("D Minor, Second"));
    EXPECT_EQ(ChordAnswer::ToldName(cSharpSeventh, false),
              QStringLiteral("C Sharp Dominant Seventh, Root Position"));
    language = Lang::Spanish;
    // In Spanish the long name and inversion name are joined by ", " and lower-cased.
    EXPECT_EQ(ChordAnswer::ToldName(dMinor, true), (dMinor.LongName() + QStringLiteral(", ") +
                                                    dMinor.InversionName()).toLower());
    EXPECT_EQ(ChordAnswer::ToldName(dMinor, true), ChordAnswer::ToldName(dMinor, true).toLower());
}

TEST_F(ChordsCore, NotesAreLaidOutFromTheLeftWithRoomForAccidentals)
{
    const auto placed = ChordNoteLayout::Place({note(0, 0, 5), note(2, -1, 5), note(4, 0, 5)});
    // The first note sits at 55; the flat is followed by a gap of 35 and the others by 30, and
    // next is 30 past the last note.
    EXPECT_EQ(placed.xs, (QList<int>{55, 90, 120}));
    EXPECT_EQ(placed.next, 150);
    // A sharp after the last note moves it 5 further than next.
    EXPECT_EQ(ChordNoteLayout::NextX(placed, note(1, 1, 5)), 155);
    // With no notes, the next note goes at the left start, 55.
    EXPECT_EQ(ChordNoteLayout::Place({}).next, 55);
}

TEST_F(ChordsCore, RegistersByClefKeepEveryChordInside)
{
    const struct {
        int clef;
        ChordRange construction, identification;
    } cases[] = {{1, {55, 86}, {55, 85}}, {2, {35, 65}, {35, 65}}, {3, {50, 75}, {50, 75}},
                 {4, {42, 72}, {42, 72}}, {5, {52, 82}, {52, 82}}, {6, {49, 79}, {49, 79}},
                 {7, {38, 69}, {38, 69}}};
    // A fixed seed makes the twenty draws per clef the same on every run; the seed is released at
    // the end.
    CRandomSource::FixSeed(7);
    for (const auto& c : cases) {
        for (const bool construction : {true, false}) {
            const ChordRange want = construction ? c.construction : c.identification;
            const auto got = ChordRegister::ForClef(c.clef, construction);
            ASSERT_TRUE(got);
            EXPECT_EQ(got->min, want.min) << c.clef;
            EXPECT_EQ(got->max, want.max) << c.clef;
            CAleaChord generator;
            ChordRegister::Use(generator, c.clef, construction);
            EXPECT_EQ(generator.MinMIDIVal(), want.min) << c.clef;
            EXPECT_EQ(generator.MaxMIDIVal(), want.max) << c.clef;
            for (int i = 0; i < 20; ++i) {
                const CChord drawn = generator.Chord({1, 2, 5}, {1, 2}, 1);
                // The bass must not fall below the register, nor the top note rise above it.
                EXPECT_GE(drawn.Note(1)->MIDIVal(), want.min) << c.clef;
                EXPECT_LE(drawn.Note(drawn.Notes())->MIDIVal(), want.max) << c.clef;
            }
        }
    }
    CRandomSource::ReleaseSeed();
    // There is no register for clef 8.
    EXPECT_FALSE(ChordRegister::ForClef(8, true));
}

} // namespace

namespace {

// Writes each node as its tag after one dash per level of depth, with its children right after it;
// for example a group 1003 holding 1 and 2 gives "1003", "-1", "-2".
QStringList flatten(const QList<CatalogueNode>& nodes, int depth = 0)
{
    QStringList out;
    for (const CatalogueNode& node : nodes) {
        out << QString(depth, QLatin1Char('-')) + QString::number(node.tag);
        out << flatten(node.children, depth + 1);
    }
    return out;
}

TEST(ChordsCoreAnswers, AnswersKeepTheCheckedNodesUnderTheirCheckedAncestors)
{
    SetLangSource([] { return Lang::English; });
    // Triads with major and minor; sevenths unchecked but its dominant seventh checked by hand;
    // nothing else.
    QString text = ChordSelection::AllNodesText(Kind::Mixed, false);
    // Nodes 0 to 2 are group 1003 with chords 1 and 2, and node 6 is chord 5, whose group 1006
    // stays unchecked.
    text[0] = text[1] = text[2] = text[6] = QLatin1Char('1');
    EXPECT_EQ(flatten(ChordSelection::CheckedTree(Kind::Mixed, text)),
              (QStringList{"1003", "-1", "-2", "5"}));
    QString extended = ChordSelection::AllNodesText(Kind::Extended, false);
    // Node 5 is group 1496 and node 9 is chord 33.
    extended[5] = extended[9] = QLatin1Char('1');
    EXPECT_EQ(flatten(ChordSelection::CheckedTree(Kind::Extended, extended)),
              (QStringList{"1496", "-33"}));
    // Bits 2 and 3 pick the third and fourth items of the triad list order, giving 4 and 3.
    const auto list = ChordSelection::CheckedList(Kind::Triads, 0b1100);
    EXPECT_EQ(flatten(list), (QStringList{"4", "3"}));
    EXPECT_EQ(list[0].caption, QStringLiteral("Diminished"));
    SetLangSource(nullptr);
}

} // namespace
