/*
 * Tests the scale exercises' logic without any windows. It covers the mapping from family letters
 * to scale ids, which ids count as the same scale, the level tables for construction,
 * identification and ear training, and the two stored option records, both as written values and
 * after a round trip. It also covers the tempo rule, the construction judge's acceptance rules and
 * note positions, the identification layout, and the register for each clef. The fixture sets the
 * language source to English for each test and clears it afterwards. The helpers build scales and
 * notes in octave 5 by default and read a written record into a list of its 1-based items.
 */
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "exercises/scales/CScaleConstructionJudge.h"
#include "exercises/scales/CScaleTheoryRecord.h"
#include "exercises/scales/CSEStoredOptions.h"
#include "exercises/scales/IdentificationLayout.h"
#include "exercises/scales/ScaleFamilies.h"
#include "exercises/scales/ScaleLevels.h"
#include "exercises/scales/ScaleRegister.h"
#include "exercises/scales/tests/FamilyLetters.h"
#include "generate/CAleaScale.h"
#include "generate/CRandomSource.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"
#include "theory/CNote.h"
#include "theory/CScale.h"

#include <gtest/gtest.h>

namespace {

// Letters are numbered from 0 for C to 6 for B, as the note and scale Value calls take them.
constexpr int C = 0, D = 1, E = 2, F = 3, G = 4, A = 5, B = 6;
using Outcome = CScaleConstructionJudge::Outcome;

class ScalesCore : public ::testing::Test {
protected:
    void SetUp() override { SetLangSource([] { return Lang::English; }); }
    // Clearing the source stops a later test from inheriting this fixture's lambda.
    void TearDown() override { SetLangSource(nullptr); }

    static CScale scale(int id, int letter, int accidental, int octave = 5)
    {
        CScale s;
        s.Value(id, letter, accidental, octave);
        return s;
    }
    static CNote note(int letter, int accidental, int octave = 5)
    {
        CNote n;
        n.Value(letter, accidental, octave);
        return n;
    }
    // Items are numbered from 1 to Count, so item 1 lands at list index 0.
    static QList<qint32> values(const std::shared_ptr<CExeOpts>& record)
    {
        QList<qint32> list;
        for (qint16 i = 1; i <= record->Count(); ++i)
            list << record->Item(i).lVal();
        return list;
    }
};

TEST_F(ScalesCore, FamiliesStandForTheirIdsInOrder)
{
    using namespace ScaleFamilies;
    // The ids come out grouped in the order of the letters given. A single family need not come
    // out in ascending order: "j" gives 7 to 12 and then 6. An empty string gives an empty list.
    EXPECT_EQ(IdsOf(FamilyLetters("Mmpgjwd")),
              (QList<qint32>{1, 2, 3, 4, 21, 22, 13, 14, 15, 16, 17, 18, 19, 20, 7, 8, 9, 10, 11,
                             12, 6, 5, 24, 25}));
    EXPECT_EQ(IdsOf(FamilyLetters("j")), (QList<qint32>{7, 8, 9, 10, 11, 12, 6}));
    EXPECT_EQ(IdsOf(FamilyLetters("")), QList<qint32>{});
}

TEST_F(ScalesCore, IdentificationEquivalences)
{
    // Pair 6 and 1 is checked in both orders, and an id always matches itself. Ids 11, 13, 15, 17
    // and 19 match 2, 7, 8, 9 and 10, while near neighbours such as 14 and 7, or 16 and 8, do not.
    const struct {
        qint32 a, b;
        bool same;
    } cases[] = {{6, 1, true},   {1, 6, true},   {11, 2, true},  {13, 7, true},  {15, 8, true},
                 {17, 9, true},  {19, 10, true}, {14, 14, true}, {14, 7, false}, {3, 2, false},
                 {16, 8, false}, {12, 2, false}, {4, 4, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ScaleFamilies::SameScale(c.a, c.b), c.same) << c.a << " " << c.b;
}

TEST_F(ScalesCore, ConstructionLevelsFollowTheTable)
{
    const struct {
        int level;
        const char* families;
        int accidentals; // 0 sharp, 1 flat, 2 any
        bool limit;
    } table[] = {{1, "M", 0, true},        {2, "M", 1, true},        {3, "M", 2, true},
                 {4, "m", 0, true},        {5, "m", 1, true},        {6, "m", 2, true},
                 {7, "Mm", 2, true},       {8, "Mm", 2, false},      {9, "Mmp", 2, true},
                 {10, "Mmp", 2, false},    {11, "Mmpj", 2, true},    {12, "Mmpj", 2, false},
                 {13, "Mmpjwd", 2, false}, {14, "Mmpgjwd", 2, false}};
    // Levels 1 to 6 step one family through sharps, flats and any accidentals. From level 7 on,
    // accidentals are always any, and each added family first comes with limitKey set and then
    // without it.
    EXPECT_EQ(ScaleLevels::kConstructionLevels, 14);
    for (const auto& row : table) {
        const ScaleLevel level = ScaleLevels::Construction(row.level);
        EXPECT_EQ(level.families, FamilyLetters(row.families)) << row.level;
        EXPECT_EQ(level.accidentalsIndex, row.accidentals) << row.level;
        EXPECT_EQ(level.limitKey, row.limit) << row.level;
    }
}

TEST_F(ScalesCore, IdentificationLevelsFollowTheTable)
{
    const struct {
        int level;
        const char* families;
        int accidentals;
        bool limit;
    } table[] = {{1, "Mm", 0, true},      {2, "Mm", 1, true},      {3, "Mm", 2, true},
                 {4, "Mm", 2, false},     {5, "Mmp", 2, true},     {6, "Mmp", 2, false},
                 {7, "Mmpj", 2, true},    {8, "Mmpj", 2, false},   {9, "Mmpjwd", 2, false},
                 {10, "Mmpgjwd", 2, false}};
    // The same pattern as construction, but it starts from majors and minors together, so there
    // are only 10 levels.
    EXPECT_EQ(ScaleLevels::kIdentificationLevels, 10);
    for (const auto& row : table) {
        const ScaleLevel level = ScaleLevels::Identification(row.level);
        EXPECT_EQ(level.families, FamilyLetters(row.families)) << row.level;
        EXPECT_EQ(level.accidentalsIndex, row.accidentals) << row.level;
        EXPECT_EQ(level.limitKey, row.limit) << row.level;
    }
}

TEST_F(ScalesCore, EarTrainingLevelsAddGroupsToMajorsAndMinors)
{
    // Majors and minors, pentatonic, Gregorian, jazz, whole tones, diminished.
    EXPECT_EQ(ScaleLevels::EarTraining(1), (QList<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(ScaleLevels::EarTraining(2), (QList<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(ScaleLevels::EarTraining(3), (QList<bool>{true, true, false, true, false, false}));
    EXPECT_EQ(ScaleLevels::EarTraining(4), (QList<bool>{true, true, false, true, true, true}));
    // Level 9 is past the table and gives the same groups as level 1.
    EXPECT_EQ(ScaleLevels::EarTraining(9), ScaleLevels::EarTraining(1));
}

TEST_F(ScalesCore, TheoryRecordKeepsItsFifteenItems)
{
    // With this data the record writes 15 items: duration 120 appears as item 9, accidentalsIndex
    // 2 as item 12, userDefined true as -1, and level 9 and clef 4 as the last two.
    CScaleTheoryRecord r;
    r.families = FamilyLetters("mjd");
    r.timed = true;
    r.duration = 120;
    r.limitKey = false;
    r.play = false;
    r.accidentalsIndex = 2;
    r.userDefined = true;
    r.level = 9;
    r.clef = 4;
    COptionsWriter writer(QStringLiteral("7"));
    r.Write(writer);
    EXPECT_EQ(values(writer.Record()),
              (QList<qint32>{0, 1, 0, 0, 1, 0, 1, 1, 120, 0, 0, 2, -1, 9, 4}));
    // Reading the record and writing it again must give the same 15 values, so reading drops none
    // of the fields written here.
    const CScaleTheoryRecord back = CScaleTheoryRecord::Read(COptionsReader(writer.Record()));
    COptionsWriter again(QStringLiteral("7"));
    back.Write(again);
    EXPECT_EQ(values(again.Record()), values(writer.Record()));
    // The families "mjd" give twelve ids. Scales() returns them in the same grouped order that
    // IdsOf uses.
    EXPECT_EQ(back.Scales(), (QList<qint32>{2, 3, 4, 7, 8, 9, 10, 11, 12, 6, 24, 25}));
    EXPECT_EQ(back.Accidentals(), 2);

    COptionsWriter fresh(QStringLiteral("8"));
    // A default record written under type 8 holds duration 60, with level 1 and clef 1 as the last
    // two items.
    CScaleTheoryRecord().Write(fresh);
    EXPECT_EQ(values(fresh.Record()),
              (QList<qint32>{1, 1, 0, 0, 0, 0, 0, 0, 60, 1, -1, 0, 0, 1, 1}));
}

TEST_F(ScalesCore, EarTrainingRecordTempoAndScore)
{
    CSEStoredOptions r;
    r.groups = {true, false, true, false, true, false};
    r.timed = true;
    r.reference = false;
    r.duration = 300;
    r.speed = 90;
    r.userDefined = true;
    r.level = 2;
    COptionsWriter writer(QStringLiteral("9"));
    r.Write(writer);
    // Twelve items: the six groups, then timed 1, reference 0, duration 300, speed 90, userDefined
    // written as -1, and level 2.
    EXPECT_EQ(values(writer.Record()), (QList<qint32>{1, 0, 1, 0, 1, 0, 1, 0, 300, 90, -1, 2}));
    const CSEStoredOptions back = CSEStoredOptions::Read(COptionsReader(writer.Record()));
    EXPECT_EQ(back.groups, r.groups);
    EXPECT_EQ(back.speed, 90);
    // Groups one, three and five give 13 ids: 1 to 4, then 13 to 20, then 5.
    EXPECT_EQ(back.Scales(), (QList<qint32>{1, 2, 3, 4, 13, 14, 15, 16, 17, 18, 19, 20, 5}));
    EXPECT_TRUE(back.Other());
    EXPECT_EQ(back.Reference(), 2);

    // nearest(60000 / bpm) split in three, halves to even.
    const struct {
        int bpm;
        qint32 ms;
    } tempos[] = {{60, 333}, {90, 222}, {120, 167}, {100, 200}, {70, 286}, {180, 111}};
    // For example, 70 bpm gives 60000 / 70 = 857.14, which rounds to 857; divided by three that is
    // 285.67, which rounds to 286.
    for (const auto& t : tempos)
        EXPECT_EQ(CSEStoredOptions::TempoOf(t.bpm), t.ms) << t.bpm;

    // Of the six properties, item 1 lists the 13 scales, item 4 holds 222 (the tempo for the
    // stored speed of 90), and item 5 holds the reference value, 2.
    const QVariantList props = back.ScoreProperties();
    ASSERT_EQ(props.size(), 6);
    EXPECT_EQ(props[0].toInt(), 0);
    EXPECT_EQ(props[1].toList().size(), 13);
    EXPECT_EQ(props[2].toInt(), 0);
    EXPECT_EQ(props[3].toInt(), 0);
    EXPECT_EQ(props[4].toInt(), 222);
    EXPECT_EQ(props[5].toInt(), 2);
}

TEST_F(ScalesCore, ConstructionTakesTypedNotesInAnyOctaveAndClickedOnesInTheirPlace)
{
    // A note entered with true is accepted in any octave, while a clicked one only counts at its
    // own place in D5 to D6. The tonic is given, so position 2 is the first one expected.
    CScaleConstructionJudge judge;
    judge.setScale(scale(1, D, 0)); // D major, D5 .. D6
    EXPECT_EQ(judge.Expected(), 2);
    EXPECT_EQ(judge.Enter(note(E, 0, 3), true), Outcome::Right) << "typed, another octave";
    // A clicked note in the wrong octave is ignored rather than marked wrong. Expected has moved
    // on to 3 because the typed E was accepted.
    EXPECT_EQ(judge.Enter(note(F, 1, 3), false), Outcome::Ignored) << "clicked, another octave";
    EXPECT_EQ(judge.Expected(), 3);
    EXPECT_EQ(judge.Enter(note(G, 0, 5), false), Outcome::Wrong) << "the next letter";
    EXPECT_EQ(judge.Enter(note(F, 0, 5), false), Outcome::Wrong) << "the wrong sign";
    EXPECT_EQ(judge.Enter(note(F, 1, 5), false), Outcome::Right);
    // The octave's D clicked early fills the last position, not the next one.
    for (int letter : {G, A, B})
        ASSERT_EQ(judge.Enter(note(letter, 0, 5), false), Outcome::Right);
    // Typing C sharp 6 fills position 7, and clicking D6 fills the last place and completes the
    // scale; any entry after that is ignored.
    EXPECT_EQ(judge.Enter(note(C, 1, 6), true), Outcome::Right);
    EXPECT_EQ(judge.Enter(note(D, 0, 6), false), Outcome::Complete);
    EXPECT_TRUE(judge.Complete());
    EXPECT_EQ(judge.Enter(note(D, 0, 6), false), Outcome::Ignored);
}

TEST_F(ScalesCore, AClickedNoteOfALaterPositionFillsIt)
{
    CScaleConstructionJudge judge;
    judge.setScale(scale(1, C, 0)); // C5 .. C6: D5 expected
    // D6 lies outside C5 to C6, so the click matches nothing, and Expected stays at 2.
    EXPECT_EQ(judge.Enter(note(D, 0, 6), false), Outcome::Ignored) << "no D in octave 6";
    EXPECT_EQ(judge.Expected(), 2);
    judge.setScale(scale(14, D, 0)); // D5 E F G A G F E D C B4 A4 B4 C5 D5
    for (int letter : {E, F, G})
        ASSERT_EQ(judge.Enter(note(letter, 0, 5), false), Outcome::Right);
    // A4 is not the A5 expected at position 5 but the one of position 12.
    EXPECT_EQ(judge.Enter(note(A, 0, 4), false), Outcome::Right);
    // Filling a later position does not move Expected, which still points at the first empty one.
    EXPECT_TRUE(judge.Written(12));
    EXPECT_FALSE(judge.Written(5));
    EXPECT_EQ(judge.Expected(), 5);
}

TEST_F(ScalesCore, WholeTonesTakeEitherSpellingInAnyOctave)
{
    CScaleConstructionJudge judge;
    judge.setScale(scale(5, C, 0)); // C D E F# G# A# C
    // Clicked notes are accepted here outside the scale's own octave, and B flat 4 is taken as the
    // enharmonic spelling. The sixth entry completes the scale.
    const QList<CNote> sharps{note(D, 0), note(E, 0), note(F, 1), note(G, 1), note(B, -1, 4), note(C, 0, 7)};
    for (int i = 0; i < sharps.size(); ++i)
        EXPECT_EQ(judge.Enter(sharps[i], false), i + 1 < sharps.size() ? Outcome::Right : Outcome::Complete) << i;
    judge.setScale(scale(5, C, 0));
    const QList<CNote> flats{note(D, 0, 3), note(E, 0), note(G, -1), note(A, -1), note(B, -1), note(C, 0)};
    for (int i = 0; i < flats.size(); ++i)
        EXPECT_EQ(judge.Enter(flats[i], true), i + 1 < flats.size() ? Outcome::Right : Outcome::Complete) << i;
    judge.setScale(scale(5, C, 0));
    // D sharp is not a spelling of any whole-tone step on C, so it is wrong.
    EXPECT_EQ(judge.Enter(note(D, 1), false), Outcome::Wrong);
}

TEST_F(ScalesCore, ConstructionPlacesAndSigns)
{
    CScaleConstructionJudge judge;
    judge.setScale(scale(3, A, 0)); // A B C D E F G# A: only the 7th forced
    // Positions start at x 58 and step by 28, and position 7 gets 4 more for its forced sign: 58 +
    // 168 + 4 = 230. SignMode 2 marks a forced sign, 1 a sign that shows, and 0 no sign.
    EXPECT_EQ(judge.X(1), 58);
    EXPECT_EQ(judge.X(2), 86);
    EXPECT_EQ(judge.X(7), 58 + 6 * 28 + 4);
    EXPECT_EQ(judge.SignMode(7), 2);
    EXPECT_EQ(judge.SignMode(6), 0);
    judge.setScale(scale(4, C, 0)); // melodic minor: 6, 7, 9, 10 forced
    for (int p : {6, 7, 9, 10})
        EXPECT_EQ(judge.SignMode(p), 2) << p;
    EXPECT_EQ(judge.SignMode(3), 1) << "E flat has a sign";
    EXPECT_EQ(judge.SignMode(2), 0);
    // In the chromatic scale the sign is forced on the second C, the repeated letter, and none is
    // needed on the D that follows it.
    judge.setScale(scale(23, C, 0)); // chromatic: C C# forced on the repeated letter
    EXPECT_EQ(judge.SignMode(2), 2);
    EXPECT_EQ(judge.SignMode(3), 0);
}

TEST_F(ScalesCore, IdentificationPlacesShowSignsOnlyWhereTheSignatureCannot)
{
    // With a start of 80, each place sits 25 further on: the first at 105 and the eighth at 280.
    const auto places = IdentificationLayout::Places(scale(1, D, 0), 80);
    ASSERT_EQ(places.size(), 8);
    EXPECT_EQ(places[0].x, 105);
    EXPECT_EQ(places[2].signMode, 0) << "F sharp is in the signature";
    EXPECT_EQ(places[7].x, 80 + 8 * 25);
    const auto whole = IdentificationLayout::Places(scale(5, C, 0), 55);
    EXPECT_EQ(whole[3].signMode, 1) << "no signature: F sharp shows its sign";
    // The F sharp place takes 10 extra: 55 + 100 + 10 = 165.
    EXPECT_EQ(whole[3].x, 55 + 4 * 25 + 10);
    const auto harmonic = IdentificationLayout::Places(scale(3, A, 0), 55);
    EXPECT_EQ(harmonic[6].signMode, 2);
    const auto chromatic = IdentificationLayout::Places(scale(23, C, 0), 55);
    for (const auto& place : chromatic)
        EXPECT_EQ(place.signMode, 2);
}

TEST_F(ScalesCore, RegisterByClef)
{
    // Fixing the seed makes the generators repeatable. ReleaseSeed at the end returns later tests
    // to unseeded randomness.
    CRandomSource::FixSeed(3);
    const struct {
        int clef, lowest, highest;
    } table[] = {{1, 55, 86}, {2, 35, 65}, {3, 50, 75}, {4, 42, 72},
                 {5, 52, 82}, {6, 49, 79}, {7, 38, 69}};
    for (const auto& row : table) {
        CAleaScale generator;
        UseScaleRegister(generator, row.clef);
        EXPECT_EQ(generator.MinMIDIVal(), row.lowest) << row.clef;
        EXPECT_EQ(generator.MaxMIDIVal(), row.highest) << row.clef;
    }
    CRandomSource::ReleaseSeed();
}

} // namespace
