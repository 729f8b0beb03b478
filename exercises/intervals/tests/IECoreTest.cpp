/*
 * Unit tests for the interval ear-training parts that need no window: the interval list and its
 * bit masks, the level presets, the stored options record, the speed-to-tempo rules, the answer
 * buttons, the judge, the question plan and the playback sequence. Type 3 is the melodic exercise
 * and type 4 the harmonic one, as the level table and the sequence test show. Each test builds its
 * own objects, so no judge or plan carries over between cases. Shared state is limited to the
 * language source, which IEEnglish sets and clears, and the random seed, which one test fixes and
 * releases.
 */
#include "exercises/intervals/CIEJudge.h"
#include "exercises/intervals/CIEQuestionPlan.h"
#include "exercises/intervals/CIEStoredOptions.h"
#include "exercises/intervals/IEAnswerButtons.h"
#include "exercises/intervals/IEIntervalList.h"
#include "exercises/intervals/IELevels.h"
#include "exercises/intervals/IESequence.h"
#include "exercises/intervals/IESpeed.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "generate/CAleaInterval.h"
#include "generate/CRandomSource.h"
#include "midi/sequence/CSequence.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"

#include "exercises/intervals/tests/IELevelTable.h"
#include <gtest/gtest.h>

#include <vector>

namespace {

using Outcome = CIEJudge::Outcome;

// Pins the language to English so names and captions can be compared as literal text. TearDown
// clears the source so later tests do not inherit it.
class IEEnglish : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLangSource([] { return Lang::English; });
    }
    void TearDown() override { SetLangSource(nullptr); }
};

TEST_F(IEEnglish, IntervalListHasTwelveItemsInOrderWithNamesAndOneBitEach)
{
    // Rows are in list order, which is not ID order: the minor 6th is 16 but comes before the
    // major 6th at 15, and the 7ths are swapped the same way.
    const struct {
        qint32 id;
        const char* name;
    } items[] = {{2, "minor 2nd."},    {3, "major 2nd."},   {5, "minor 3rd."},
                 {6, "major 3rd."},    {9, "perfect 4th."}, {10, "augmented 4th."},
                 {12, "perfect 5th."}, {16, "minor 6th."},  {15, "major 6th."},
                 {19, "minor 7th."},   {18, "major 7th."},  {22, "perfect 8ve."}};
    ASSERT_EQ(std::size(items), size_t(IEIntervalList::kCount));
    for (int i = 0; i < IEIntervalList::kCount; ++i) {
        EXPECT_EQ(IEIntervalList::kIds[i], items[i].id) << i;
        EXPECT_EQ(IEIntervalList::Name(items[i].id), QLatin1String(items[i].name)) << i;
        // Bit i stands for the i-th list item, so a one-bit mask yields exactly that item's ID,
        // and Mask maps the ID back to the same bit.
        EXPECT_EQ(IEIntervalList::IdsFromMask(1 << i), QList<qint32>{items[i].id}) << i;
        EXPECT_EQ(IEIntervalList::Mask({items[i].id}), 1 << i) << i;
    }
    EXPECT_EQ(QLatin1String(IEIntervalList::kOctaveKey), QStringLiteral("oct"));
    // All twelve IDs together give the twelve low bits, 0xFFF.
    EXPECT_EQ(IEIntervalList::Mask(IEIntervalList::PerfectIds()), 0xFFF);
    // Bits past the list and IDs not on it (the augmented 2nd) are ignored.
    EXPECT_EQ(IEIntervalList::IdsFromMask(0x1000 | 0x801), (QList<qint32>{2, 22}));
    // ID 4 is not on the list and adds nothing. 12 is item 6 (0x40) and 3 is item 1 (0x02), so the
    // result is 0x42 whatever order the IDs come in.
    EXPECT_EQ(IEIntervalList::Mask({4, 12, 3}), 0x42);
}

TEST(IELevelsTest, EachLevelSelectsItsIntervalsDirectionAndCompound)
{
    // Checks each preset against the hand-written table in IELevelTable for both types.
    const auto& levels = IELevelTable();
    ASSERT_EQ(std::size(levels), size_t(IELevels::kCount));
    for (const auto& l : levels) {
        for (int type : {3, 4}) {
            const IELevels::Preset preset = IELevels::ForLevel(l.level, type);
            // The IDs are sorted before comparing, so only the set of IDs is checked, not the
            // order ForLevel returns them in.
            QList<qint32> sorted = preset.ids;
            std::sort(sorted.begin(), sorted.end());
            EXPECT_EQ(sorted, l.ids) << l.level;
            // The harmonic type always gets direction 1. Only the melodic type takes the table's
            // direction, which is 0 at level 12.
            EXPECT_EQ(preset.direction, type == 3 ? l.melodicDirection : 1) << l.level;
            EXPECT_EQ(preset.compound, l.compound) << l.level;
            EXPECT_EQ(preset.speed, 60) << l.level;
        }
    }
}

// Writes every field and expects ten long items in a fixed order. Booleans come out as 1 or 0,
// except userDefined, which is written as -1 when true.
TEST(CIEStoredOptionsTest, RecordHasTenLongsInLayoutOrderAndReadsBack)
{
    CIEStoredOptions stored;
    stored.mask = 0x81F;
    stored.direction = -1;
    stored.compound = true;
    stored.timed = true;
    stored.duration = 150;
    stored.reference = false;
    stored.speed = 95;
    stored.clef = 4;
    stored.userDefined = true;
    stored.level = 7;
    COptionsWriter writer(QStringLiteral("3"));
    stored.Write(writer);
    const auto record = writer.Record();
    const qint32 expected[] = {0x81F, -1, 1, 1, 150, 0, 95, 4, -1, 7};
    ASSERT_EQ(record->Count(), CIEStoredOptions::kItems);
    for (int i = 0; i < CIEStoredOptions::kItems; ++i) {
        // Record items are numbered from 1, so item i + 1 holds expected[i].
        EXPECT_EQ(record->Item(qint16(i + 1)).Kind(), CExeOpt::kKindLong) << i + 1;
        EXPECT_EQ(record->Item(qint16(i + 1)).lVal(), expected[i]) << i + 1;
    }

    // Reading the record back restores each field, and the -1 of userDefined reads as true.
    CIEStoredOptions read;
    read.Read(COptionsReader(record));
    EXPECT_EQ(read.mask, 0x81F);
    EXPECT_EQ(read.direction, -1);
    EXPECT_TRUE(read.compound);
    EXPECT_TRUE(read.timed);
    EXPECT_EQ(read.duration, 150);
    EXPECT_FALSE(read.reference);
    EXPECT_EQ(read.speed, 95);
    EXPECT_EQ(read.clef, 4);
    EXPECT_TRUE(read.userDefined);
    EXPECT_EQ(read.level, 7);
}

TEST(CIEStoredOptionsTest, ShortRecordKeepsTheDefaultsOfTheMissingItems)
{
    // A record with only the mask and the direction. Read must stop at the end of the record and
    // leave the other fields at their defaults.
    auto record = std::make_shared<CExeOpts>();
    record->AddLong(3);
    record->AddLong(0);
    CIEStoredOptions read;
    read.Read(COptionsReader(record));
    EXPECT_EQ(read.mask, 3);
    EXPECT_EQ(read.direction, 0);
    EXPECT_TRUE(read.reference);
    EXPECT_EQ(read.speed, 60);
    EXPECT_EQ(read.clef, 1);
    EXPECT_EQ(read.level, 1);
}

// Type 3 values are beats per minute and give 60000 / value ms, so 190 gives 315.8, rounded to
// 316. Type 4 values are tenths of a second and give value × 100 ms, so 25 gives 2500.
TEST(IESpeedTest, TempoIsMillisecondsANoteFromBeatsOrTenths)
{
    const struct {
        int type, value, tempo;
    } cases[] = {
        {3, 60, 1000}, {3, 190, 316}, {3, 30, 2000}, {3, 120, 500},
        {3, 64, 938}, // 937.5: halves go to the even neighbour
        {3, 70, 857},  {4, 1, 100},   {4, 25, 2500}, {4, 60, 6000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IESpeed::Tempo(c.type, c.value), c.tempo) << c.type << " " << c.value;

    // The melodic slider runs from 30 to 190 in steps of 1 and 10. The harmonic slider runs from 1
    // to 60, matching the tenths-of-a-second reading of Tempo.
    const IESpeed::SliderRange melodic = IESpeed::RangeFor(3);
    EXPECT_EQ(melodic.min, 30);
    EXPECT_EQ(melodic.max, 190);
    EXPECT_EQ(melodic.smallStep, 1);
    EXPECT_EQ(melodic.largeStep, 10);
    const IESpeed::SliderRange harmonic = IESpeed::RangeFor(4);
    EXPECT_EQ(harmonic.min, 1);
    EXPECT_EQ(harmonic.max, 60);
    EXPECT_EQ(IESpeed::LabelText(3), 1257);
    EXPECT_EQ(IESpeed::LabelText(4), 1101);
    // Only the melodic slider shows its value.
    EXPECT_TRUE(IESpeed::ShowsValue(3));
    EXPECT_FALSE(IESpeed::ShowsValue(4));
}

// The buttons are ordered by semitones, so button i is worth i + 1. The monkey test relies on this
// when it indexes kButtons by semitones − 1. The tritone's caption carries both spellings, and the
// octave button's caption is just "8".
TEST_F(IEEnglish, AnswerButtonsCarryTheirCaptionsAndSemitonesInOrder)
{
    const struct {
        const char* name;
        const char* caption;
        int semitones;
    } buttons[] = {
        {"cmdMin2", "minor 2nd.", 1},   {"cmdMaj2", "major 2nd.", 2},
        {"cmdMin3", "minor 3rd.", 3},   {"cmdMaj3", "major 3rd.", 4},
        {"cmdPer4", "perfect 4th.", 5}, {"cmdTritone", "augmented 4th./diminished 5th.", 6},
        {"cmdPer5", "perfect 5th.", 7}, {"cmdMin6", "minor 6th.", 8},
        {"cmdMaj6", "major 6th.", 9},   {"cmdMin7", "minor 7th.", 10},
        {"cmdMaj7", "major 7th.", 11},  {"cmd8", "8", 12},
    };
    ASSERT_EQ(std::size(buttons), size_t(IEAnswerButtons::kCount));
    for (int i = 0; i < IEAnswerButtons::kCount; ++i) {
        const auto& b = IEAnswerButtons::kButtons[i];
        EXPECT_EQ(QLatin1String(b.name), QLatin1String(buttons[i].name));
        EXPECT_EQ(IEAnswerButtons::Caption(b), QLatin1String(buttons[i].caption)) << b.name;
        EXPECT_EQ(b.semitones, buttons[i].semitones) << b.name;
    }
}

// Traced from the cases: a melodic question with a reference is in state 0 at step 1 and state 2
// from step 2. A melodic question without one is in state 1, then state 3. A harmonic question is
// in state 3 at every step.
TEST(CIEJudgeTest, AnswerStateFollowsTheStepsOfThePlayback)
{
    const struct {
        int type;
        bool reference;
        int step;
        int state;
    } cases[] = {
        {3, true, 1, 0},  {3, true, 2, 2}, {3, true, 3, 2}, {3, false, 1, 1}, {3, false, 2, 3},
        {3, false, 3, 3}, {4, true, 1, 3}, {4, true, 2, 3}, {4, false, 1, 3}, {4, false, 2, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CIEJudge::StateAtStep(c.type, c.reference, c.step), c.state)
            << c.type << c.reference << c.step;
}

// The button is compared with the interval reduced to one octave, except that a multiple of 12
// stays 12. For example, 73 − 60 = 13 gives 1, and 84 − 60 = 24 gives 12. Buttons count only in
// states 2 and 3, and SecondKnown turns true only on a Right.
TEST(CIEJudgeTest, ButtonsCountCompoundIntervalsAsTheirSimpleForm)
{
    const struct {
        int first, second;
        int state;
        int button;
        Outcome outcome;
    } cases[] = {
        {60, 73, 3, 1, Outcome::Right},  // compound minor 9th by the minor 2nd
        {60, 72, 3, 12, Outcome::Right}, // the octave stays 12
        {72, 60, 2, 12, Outcome::Right}, // descending
        {60, 84, 2, 12, Outcome::Right}, // two octaves: one octave off
        {60, 73, 3, 12, Outcome::Wrong},  {60, 67, 2, 6, Outcome::Wrong},
        {60, 67, 1, 7, Outcome::Ignored}, // buttons wait for the second note
        {60, 67, 0, 7, Outcome::Ignored},
    };
    for (const auto& c : cases) {
        CIEJudge judge;
        // The third argument says whether the first note counts as already known, which makes only
        // the second note still to find.
        judge.NewQuestion(c.first, c.second, true);
        judge.setAnswerState(c.state);
        EXPECT_EQ(judge.Button(c.button), c.outcome) << c.first << "-" << c.second;
        EXPECT_EQ(judge.SecondKnown(), c.outcome == Outcome::Right);
    }
}

// A question C5 (60) to G5 (67): notes entered one after the other.
TEST(CIEJudgeTest, NotesAreTakenAsTheStateAllowsFromTheStaffByPitchClass)
{
    struct Entry {
        int midiVal;
        bool byPitchClass;
        Outcome outcome;
    };
    // Each case gets a new judge on the question 60→67. Its entries run in order on that judge, so
    // an earlier entry changes what a later one gets. The known flags are checked at the end.
    const struct {
        const char* what;
        int state;
        bool firstKnown;
        std::vector<Entry> entries;
        bool first, second;
    } cases[] = {
        {"state 1: first note, then the second is ignored",
         1,
         false,
         {{60, false, Outcome::Recognised}, {67, false, Outcome::Ignored}},
         true,
         false},
        {"state 1: anything but the first note is wrong",
         1,
         false,
         {{67, false, Outcome::Wrong}},
         false,
         false},
        {"state 2: the second note completes", 2, true, {{67, false, Outcome::Right}}, true, true},
        {"state 2: the first note again is wrong",
         2,
         true,
         {{60, false, Outcome::Wrong}},
         true,
         false},
        {"state 3: any order",
         3,
         false,
         {{67, false, Outcome::Recognised},
          {67, false, Outcome::Ignored},
          {60, false, Outcome::Right}},
         true,
         true},
        {"state 3: a known first note is ignored",
         3,
         true,
         {{60, false, Outcome::Ignored}},
         true,
         false},
        {"state 3: a stranger is wrong", 3, true, {{62, false, Outcome::Wrong}}, true, false},
        {"staff: another octave and spelling count",
         3,
         false,
         {{43, true, Outcome::Recognised}, {84, true, Outcome::Right}},
         true,
         true},
        {"keyboard: another octave is wrong",
         3,
         false,
         {{79, false, Outcome::Wrong}},
         false,
         false},
        {"state 0 takes nothing", 0, false, {{60, false, Outcome::Ignored}}, false, false},
    };
    for (const auto& c : cases) {
        CIEJudge judge;
        // The first-known flag comes from the case, so state 3 can be checked both with and
        // without a known first note.
        judge.NewQuestion(60, 67, c.firstKnown);
        judge.setAnswerState(c.state);
        for (const Entry& e : c.entries)
            EXPECT_EQ(judge.Note(e.midiVal, e.byPitchClass), e.outcome)
                << c.what << " " << e.midiVal;
        EXPECT_EQ(judge.FirstKnown(), c.first) << c.what;
        EXPECT_EQ(judge.SecondKnown(), c.second) << c.what;
    }
    // An octave's notes share their pitch class: the known first leaves it to the second.
    CIEJudge octave;
    octave.NewQuestion(60, 72, true);
    octave.setAnswerState(CIEJudge::kAcceptAny);
    // 48 matches both notes by pitch class. Because the first is known, it is taken as the second
    // and completes the question.
    EXPECT_EQ(octave.Note(48, true), Outcome::Right);
}

// MIDIKeys judges a batch whatever the answer state, even state 0. A 0 entry is an empty slot. The
// known keys come back in ascending order, so "second first" gives {60, 67}. A wrong key makes the
// whole batch Wrong, yet a right key in the same batch is still recorded. Keys are compared by
// exact pitch, so 72 is wrong.
TEST(CIEJudgeTest, MIDIKeysAreJudgedInEveryStateAndOneWrongKeySpoilsTheBatch)
{
    const struct {
        const char* what;
        int state;
        QList<qint32> keys;
        Outcome outcome;
        QList<int> known;
    } cases[] = {
        {"both notes", 0, {60, 67}, Outcome::Right, {60, 67}},
        {"second first", 1, {67, 60}, Outcome::Right, {60, 67}},
        {"one note", 0, {60, 0}, Outcome::Recognised, {60}},
        {"right then wrong", 3, {60, 61}, Outcome::Wrong, {60}},
        {"wrong then right", 3, {61, 67}, Outcome::Wrong, {67}},
        {"the octave above", 3, {72, 0}, Outcome::Wrong, {}},
        {"nothing received", 2, {0, 0}, Outcome::Ignored, {}},
    };
    for (const auto& c : cases) {
        CIEJudge judge;
        judge.NewQuestion(60, 67, false);
        judge.setAnswerState(c.state);
        EXPECT_EQ(judge.MIDIKeys(c.keys), c.outcome) << c.what;
        EXPECT_EQ(judge.KnownKeys(), c.known) << c.what;
    }
}

// Option 0 alternates starting from ascending, 1 then −1. Options 1 and −1 fix the direction for
// every question.
TEST(CIEQuestionPlanTest, DirectionAlternatesFromAscendingWhenBothAreAllowed)
{
    const struct {
        int option;
        std::vector<int> directions;
    } cases[] = {{0, {1, -1, 1, -1, 1}}, {1, {1, 1, 1}}, {-1, {-1, -1, -1}}};
    for (const auto& c : cases) {
        CIEQuestionPlan plan;
        std::vector<int> got;
        for (size_t i = 0; i < c.directions.size(); ++i)
            got.push_back(plan.NextDirection(c.option));
        EXPECT_EQ(got, c.directions) << c.option;
    }
}

// The plan counts calls: with the option on, calls 3, 6 and 9 are compound. With it off, every
// call answers false.
TEST(CIEQuestionPlanTest, EveryThirdQuestionIsCompoundWhileTheOptionIsOn)
{
    CIEQuestionPlan plan;
    std::vector<bool> got;
    for (int i = 0; i < 9; ++i)
        got.push_back(plan.NextCompound(true));
    EXPECT_EQ(got, (std::vector<bool>{false, false, true, false, false, true, false, false, true}));
    CIEQuestionPlan off;
    for (int i = 0; i < 6; ++i)
        EXPECT_FALSE(off.NextCompound(false));
}

// Widen keeps note 1 and moves note 2 twelve semitones further away in the interval's direction.
// For example, 60→61 becomes 60→73, 67→60 becomes 67→48, and 60→72 becomes 60→84.
TEST(CIEQuestionPlanTest, WideningMovesTheSecondNoteAnOctaveAway)
{
    const struct {
        int first, second, widened;
    } cases[] = {{60, 61, 73}, {67, 60, 48}, {60, 72, 84}};
    for (const auto& c : cases) {
        auto n1 = std::make_shared<CNote>();
        auto n2 = std::make_shared<CNote>();
        n1->setMIDIVal(c.first);
        n2->setMIDIVal(c.second);
        CInterval interval(n1, n2);
        CIEQuestionPlan::Widen(interval);
        EXPECT_EQ(interval.Note1()->MIDIVal(), c.first);
        EXPECT_EQ(interval.Note2()->MIDIVal(), c.widened);
    }
}

TEST(CIEQuestionPlanTest, QuestionsKeepTheRegisterAndWidenEveryThird)
{
    // The fixed seed makes the generator's notes repeat from run to run. ReleaseSeed at the end
    // keeps the seed from leaking into later tests.
    CRandomSource::FixSeed(7);
    CAleaInterval generator;
    // ID 2 is the minor 2nd, so every question is 1 semitone, or 13 once widened on every third
    // question.
    generator.setIntervals({2});
    generator.setMinMIDIVal(40);
    generator.setMaxMIDIVal(90);
    CIEQuestionPlan plan;
    for (int i = 1; i <= 6; ++i) {
        const CInterval q = plan.NextQuestion(generator, 0, true);
        EXPECT_EQ(q.Semitones(), i % 3 == 0 ? 13 : 1) << i;
        EXPECT_EQ(q.Direction(), i % 2 == 1 ? 1 : -1) << i;
        // Even the widened questions must stay within the generator's 40–90 range.
        EXPECT_GE(std::min(q.Note1()->MIDIVal(), q.Note2()->MIDIVal()), 40) << i;
        EXPECT_LE(std::max(q.Note1()->MIDIVal(), q.Note2()->MIDIVal()), 90) << i;
    }
    CRandomSource::ReleaseSeed();
}

// A reduced sequence event that can be compared as a whole. PrintTo makes gtest show it as, for
// example, "on 64*", where * marks a shown note.
struct EventView {
    int type;
    int midiVal;
    bool show;
    bool operator==(const EventView&) const = default;
};

void PrintTo(const EventView& e, std::ostream* os)
{
    *os << (e.type == CSeqEvent::kNoteOn ? "on " : "off ") << e.midiVal << (e.show ? "*" : "");
}

// Flattens a sequence into a list of steps, each a list of events. The sequence numbers both steps
// and events from 1.
std::vector<std::vector<EventView>> events(const CSequence& seq)
{
    std::vector<std::vector<EventView>> steps;
    for (int s = 1; s <= seq.SeqSteps(); ++s) {
        std::vector<EventView> step;
        for (int e = 1; e <= seq.SeqStep(s).SeqEvents(); ++e) {
            const CSeqEvent& ev = seq.SeqStep(s).SeqEvent(e);
            step.push_back({ev.EventType(), ev.Note().MIDIVal(), ev.Show()});
        }
        steps.push_back(step);
    }
    return steps;
}

TEST(IESequenceTest, MelodicPlaysOneNoteAfterTheOtherHarmonicBothTogether)
{
    auto n1 = std::make_shared<CNote>();
    auto n2 = std::make_shared<CNote>();
    n1->Value(2, 0, 5); // E5
    n2->Value(0, 0, 6); // C6
    const CInterval q(n1, n2);
    constexpr int on = CSeqEvent::kNoteOn, off = CSeqEvent::kNoteOff;

    // The melodic sequence has three steps: note 1 on, then note 1 off together with note 2 on,
    // then note 2 off. The steps last 750, 750 and 0 ms. In this call the second note's events are
    // not shown.
    const auto melodic = IEQuestionSequence(3, q, 750, true, false, 90, 2);
    ASSERT_EQ(melodic->SeqSteps(), 3);
    EXPECT_EQ(melodic->SeqStep(1).Duration(), 750);
    EXPECT_EQ(melodic->SeqStep(2).Duration(), 750);
    EXPECT_EQ(melodic->SeqStep(3).Duration(), 0);
    EXPECT_EQ(events(*melodic),
              (std::vector<std::vector<EventView>>{
                  {{on, 64, true}}, {{off, 64, true}, {on, 72, false}}, {{off, 72, false}}}));
    EXPECT_EQ(melodic->SeqStep(1).SeqEvent(1).Note().Volume(), 90);
    // The volume and channel arguments reach every note, including note 2 in step 2.
    EXPECT_EQ(melodic->SeqStep(2).SeqEvent(2).Note().Channel(), 2);

    // The harmonic sequence has two steps: both notes on for 2500 ms, then both off. Both notes
    // are shown in this call.
    const auto harmonic = IEQuestionSequence(4, q, 2500, true, true, 90, 0);
    ASSERT_EQ(harmonic->SeqSteps(), 2);
    EXPECT_EQ(harmonic->SeqStep(1).Duration(), 2500);
    EXPECT_EQ(harmonic->SeqStep(2).Duration(), 0);
    EXPECT_EQ(events(*harmonic),
              (std::vector<std::vector<EventView>>{{{on, 64, true}, {on, 72, true}},
                                                   {{off, 64, true}, {off, 72, true}}}));
}

} // namespace

// ScoreProperties gives seven items: clef, the ID list rebuilt from the mask, direction, a fourth
// item, the tempo, reference and compound. The tempo follows the type, so speed 90 gives 667 ms
// (60000 / 90 = 666.7) for type 3 and 9000 ms for type 4.
TEST(CIEStoredOptionsTest, RecordDescribesTheScoreWithTheTempoOfItsType)
{
    CIEStoredOptions record;
    // ID 5 is bit 2 and ID 22 is bit 11, so the mask is 0x804, and item 1 decodes it back to {5,
    // 22}.
    record.mask = IEIntervalList::Mask({5, 22});
    record.clef = 2;
    record.direction = 0;
    record.speed = 90;
    record.reference = false;
    record.compound = true;
    for (const int type : {3, 4}) {
        const QVariantList items = record.ScoreProperties(type);
        ASSERT_EQ(items.size(), 7);
        EXPECT_EQ(items[0].value<qint16>(), 2);
        EXPECT_EQ(items[1].toList(), (QVariantList{5, 22}));
        EXPECT_EQ(items[2].toInt(), 0);
        EXPECT_EQ(items[3].toInt(), 0);
        EXPECT_EQ(items[4].toInt(), IESpeed::Tempo(type, 90)) << type;
        EXPECT_FALSE(items[5].toBool());
        EXPECT_TRUE(items[6].toBool());
    }
}
