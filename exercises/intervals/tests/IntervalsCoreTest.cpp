/*
 * Unit tests of the interval exercises' parts that need no window. They cover the ordered list of
 * eighteen intervals and its bit mask, and the level presets of both types. They also cover the
 * option record layouts written and read through COptionsWriter and COptionsReader, and the
 * construction judge. The identification answer table, its quality rules and its key mapping
 * complete the set. The fixture fixes English for interval names and offers helpers to build a
 * record from values and read its values back.
 */
#include "exercises/intervals/CConstructionJudge.h"
#include "exercises/intervals/CIntervalTheoryRecord.h"
#include "exercises/intervals/IdentificationAnswer.h"
#include "exercises/intervals/IntervalLevels.h"
#include "exercises/intervals/IntervalList.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "store/CExeOpts.h"
#include "text/TextTable.h"
#include "theory/CNote.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using IdentificationAnswer::KeyAction;

class IntervalsCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetLangSource([] { return Lang::English; });
    }
    void TearDown() override { SetLangSource(nullptr); }

    // Record items are numbered from 1 to Count.
    static QList<qint32> values(const std::shared_ptr<CExeOpts>& record)
    {
        QList<qint32> list;
        for (qint16 i = 1; i <= record->Count(); ++i)
            list << record->Item(i).lVal();
        return list;
    }
    static std::shared_ptr<CExeOpts> recordOf(const QString& key, const QList<qint32>& items)
    {
        COptionsWriter writer(key);
        for (qint32 v : items)
            writer.AddLong(v);
        return writer.Record();
    }
};

TEST_F(IntervalsCore, ListOffersEighteenIntervalsInItsOrderWithTheirNames)
{
    const struct {
        int id;
        const char* name;
    } items[] = {{2, "minor 2nd."},    {3, "major 2nd."},       {4, "augmented 2nd."},
                 {5, "minor 3rd."},    {6, "major 3rd."},       {8, "diminished 3rd."},
                 {9, "perfect 4th."},  {11, "diminished 4th."}, {10, "augmented 4th."},
                 {12, "perfect 5th."}, {14, "diminished 5th."}, {13, "augmented 5th."},
                 {16, "minor 6th."},   {15, "major 6th."},      {17, "augmented 6th."},
                 {19, "minor 7th."},   {18, "major 7th."},      {20, "diminished 7th."}};
    ASSERT_EQ(IntervalList::kCount, 18);
    for (int position = 1; position <= 18; ++position) {
        const auto& item = items[position - 1];
        // PositionOf is the inverse of IdAt over the offered IDs.
        EXPECT_EQ(IntervalList::IdAt(position), item.id) << position;
        EXPECT_EQ(IntervalList::PositionOf(item.id), position) << item.id;
        EXPECT_EQ(IntervalList::ItemName(item.id), QLatin1String(item.name)) << position;
    }
    // IDs not offered give position 0, and positions outside 1 to 18 give ID 0.
    for (int unoffered : {1, 7, 21, 22, 26})
        EXPECT_EQ(IntervalList::PositionOf(unoffered), 0) << unoffered;
    EXPECT_EQ(IntervalList::IdAt(0), 0);
    EXPECT_EQ(IntervalList::IdAt(19), 0);
}

TEST_F(IntervalsCore, MaskGivesTheFirstItemBitZeroAndKeepsListOrder)
{
    const struct {
        qint32 mask;
        QList<qint32> ids;
    } cases[] = {
        {0x1, {2}},
        {0x2, {3}},
        {0x20000, {20}},
        {0x180, {11, 10}}, // items 8 and 9: the 4ths out of ID order
        {0x3FFFF, IntervalList::AllIds()},
        {0x7C0000, {}}, // bits past the eighteenth item
        {0x1B25B, {2, 3, 5, 6, 9, 12, 16, 15, 19, 18}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IntervalList::IdsFromMask(c.mask), c.ids) << c.mask;
        // MaskFromIds returns the mask with bits past the eighteenth dropped, hence & 0x3FFFF;
        // 0x7C0000 (bits 18 to 22) yields no IDs and mask 0.
        EXPECT_EQ(IntervalList::MaskFromIds(c.ids), c.mask & 0x3FFFF) << c.mask;
    }
    // IDs absent from the list add no bits.
    EXPECT_EQ(IntervalList::MaskFromIds({7, 21, 1}), 0);
    // 0x1B25B sets bits 0, 1, 3, 4, 6, 9, 12, 13, 15 and 16, which are the list positions of
    // majors, minors and perfects less one.
    EXPECT_EQ(IntervalList::PerfectIds(), IntervalList::IdsFromMask(0x1B25B));
}

TEST_F(IntervalsCore, LevelPresetsOfBothTypes)
{
    const QList<qint32> all = IntervalList::AllIds();
    const QList<qint32> perfects = IntervalList::PerfectIds();
    const QList<qint32> level3 = {2, 3, 5, 6, 9, 12, 16, 15};
    const struct {
        int level;
        QList<qint32> ids;
        qint32 accidentals;
        qint32 direction;
    } construction[] = {
        {1, {2, 3, 5, 6}, 0, 1}, {2, {2, 3, 5, 6, 9, 12}, 0, 1},
        {3, level3, 0, 1},       {4, perfects, 0, 1},
        {5, perfects, 1, 1},     {6, perfects, 1, 0},
        {7, all, 1, 0},          {8, all, 2, 0},
    };
    // Construction levels also carry a direction: 1 for levels 1 to 5, and 0 (both) for levels 6
    // to 8.
    for (const auto& c : construction) {
        const IntervalLevel level = IntervalLevels::Construction(c.level);
        EXPECT_EQ(level.ids, c.ids) << c.level;
        EXPECT_EQ(level.accidentals, c.accidentals) << c.level;
        EXPECT_EQ(level.direction, c.direction) << c.level;
    }
    const struct {
        int level;
        QList<qint32> ids;
        qint32 accidentals;
    } identification[] = {
        {1, {2, 3, 5, 6}, 0}, {2, {2, 3, 5, 6, 9, 12}, 0},
        {3, level3, 0},       {4, perfects, 0},
        {5, perfects, 1},     {6, all, 1},
        {7, all, 2},
    };
    // Identification has seven levels and reaches the full list at level 6 rather than 7.
    for (const auto& c : identification) {
        const IntervalLevel level = IntervalLevels::Identification(c.level);
        EXPECT_EQ(level.ids, c.ids) << c.level;
        EXPECT_EQ(level.accidentals, c.accidentals) << c.level;
    }
    EXPECT_EQ(IntervalLevels::kConstructionLevels, 8);
    EXPECT_EQ(IntervalLevels::kIdentificationLevels, 7);
}

TEST_F(IntervalsCore, RecordsKeepTheirLayoutsBothWays)
{
    CIntervalTheoryRecord construction(1);
    construction.mask = 0x1B25B;
    construction.direction = -1;
    construction.accidentals = 2;
    construction.timed = true;
    construction.duration = 150;
    construction.play = false;
    construction.clef = 4;
    construction.userDefined = true;
    construction.level = 6;
    CIntervalTheoryRecord identification(2);
    identification.mask = 0xF;
    identification.accidentals = 1;
    identification.timed = false;
    identification.duration = 90;
    identification.play = true;
    identification.clef = 7;
    identification.userDefined = false;
    identification.level = 3;

    const struct {
        const CIntervalTheoryRecord& record;
        QList<qint32> items;
    } cases[] = {
        {construction, {0x1B25B, -1, 2, 1, 150, 0, 4, -1, 6}},
        {identification, {0xF, 1, 0, 90, -1, 7, 0, 3}},
    };
    // Construction writes nine items with direction second, and identification eight without it.
    // Timed true is written as 1, while play and userDefined true are -1, and false is 0.
    for (const auto& c : cases) {
        const int type = c.record.TestType();
        COptionsWriter writer(QString::number(type));
        c.record.Write(writer);
        EXPECT_EQ(writer.Record()->Key(), QString::number(type));
        EXPECT_EQ(values(writer.Record()), c.items) << type;

        // Reading back must restore every field, so Write and Read agree on both layouts.
        const auto back = CIntervalTheoryRecord::Read(type, COptionsReader(writer.Record()));
        EXPECT_EQ(back.mask, c.record.mask) << type;
        EXPECT_EQ(back.direction, c.record.direction) << type;
        EXPECT_EQ(back.accidentals, c.record.accidentals) << type;
        EXPECT_EQ(back.timed, c.record.timed) << type;
        EXPECT_EQ(back.duration, c.record.duration) << type;
        EXPECT_EQ(back.play, c.record.play) << type;
        EXPECT_EQ(back.clef, c.record.clef) << type;
        EXPECT_EQ(back.userDefined, c.record.userDefined) << type;
        EXPECT_EQ(back.level, c.record.level) << type;
    }
}

TEST_F(IntervalsCore, StoredDirectionOtherThanUpOrDownMeansBoth)
{
    const struct {
        qint32 stored;
        qint32 direction;
    } cases[] = {{1, 1}, {-1, -1}, {0, 0}, {2, 0}, {-5, 0}};
    for (const auto& c : cases) {
        // The type 1 layout is mask 3 followed by the stored direction; values 2 and -5 read back
        // as 0.
        const auto record = recordOf(QStringLiteral("1"), {3, c.stored, 0, 0, 60, -1, 1, 0, 1});
        EXPECT_EQ(CIntervalTheoryRecord::Read(1, COptionsReader(record)).direction, c.direction)
            << c.stored;
    }
    // A short record keeps a new user's values for what it lacks.
    const auto shortRecord =
        CIntervalTheoryRecord::Read(2, COptionsReader(recordOf(QStringLiteral("2"), {5})));
    EXPECT_EQ(shortRecord.mask, 5);
    EXPECT_EQ(shortRecord.duration, 60);
    EXPECT_TRUE(shortRecord.play);
    EXPECT_EQ(shortRecord.clef, 1);
    EXPECT_EQ(shortRecord.level, 1);
}

TEST_F(IntervalsCore, ConstructionJudgesLetterAndAccidentalInAnyOctave)
{
    CNote second;
    second.Value(0, 1, 5); // C sharp 5: a minor 3rd below E
    const struct {
        int letter, accidental, octave;
        bool right;
    } cases[] = {
        {0, 1, 5, true},   {0, 1, 3, true},  {0, 1, 8, true},  // any octave
        {1, -1, 5, false},                                     // D flat, the enharmonic
        {0, 0, 5, false},  {0, 2, 5, false}, {6, 2, 4, false}, // B double sharp
    };
    for (const auto& c : cases) {
        CNote entered;
        entered.Value(c.letter, c.accidental, c.octave);
        // TakeOctave copies the second note's octave onto the entered note, so IsCorrect then
        // compares letter and accidental only; octaves 3 and 8 both pass.
        CConstructionJudge::TakeOctave(entered, second);
        EXPECT_EQ(entered.Octave(), 5);
        EXPECT_EQ(CConstructionJudge::IsCorrect(entered, second), c.right)
            << c.letter << " " << c.accidental << " " << c.octave;
    }
}

TEST_F(IntervalsCore, BothDirectionsAlternateStartingAscending)
{
    const struct {
        qint32 option;
        QList<qint32> directions;
    } cases[] = {
        {0, {1, -1, 1, -1, 1}},
        {1, {1, 1, 1}},
        {-1, {-1, -1, -1}},
    };
    for (const auto& c : cases) {
        CConstructionJudge judge;
        // A new judge has no last direction. With option 0 the first pick is 1 and each later one
        // flips; options 1 and -1 repeat.
        EXPECT_EQ(judge.LastDirection(), 0);
        QList<qint32> got;
        for (int i = 0; i < c.directions.size(); ++i)
            got << judge.NextDirection(c.option);
        EXPECT_EQ(got, c.directions) << c.option;
    }
}

TEST_F(IntervalsCore, SelectionNamesItsIdentifier)
{
    // Rows are numbers 0 (2nds) to 5 (7ths), and columns are the qualities minor, major, perfect,
    // augmented and diminished. For example, number 2 with quality 2 is 9, the perfect 4th.
    const int table[6][5] = {
        {2, 3, 0, 4, -1},   {5, 6, 0, 7, 8},     {0, 0, 9, 10, 11},
        {0, 0, 12, 13, 14}, {16, 15, 0, 17, -1}, {19, 18, 0, 21, 20},
    };
    for (int number = 0; number < 6; ++number)
        for (int quality = 0; quality < 5; ++quality)
            EXPECT_EQ(IdentificationAnswer::AnswerId(number, quality), table[number][quality])
                << number << "," << quality;
    // A number or quality out of range gives 0.
    EXPECT_EQ(IdentificationAnswer::AnswerId(-1, 0), 0);
    EXPECT_EQ(IdentificationAnswer::AnswerId(6, 0), 0);
    EXPECT_EQ(IdentificationAnswer::AnswerId(0, 5), 0);
}

TEST_F(IntervalsCore, NumbersEnableTheirQualities)
{
    // Minor, major, perfect, augmented, diminished.
    const bool seconds[] = {true, true, false, true, true};
    const bool fourths[] = {false, false, true, true, true};
    for (int number = 0; number < 6; ++number) {
        // Numbers 2 and 3 take perfect, augmented and diminished; every other number takes all but
        // perfect.
        const bool* expected = number == 2 || number == 3 ? fourths : seconds;
        for (int quality = 0; quality < 5; ++quality)
            EXPECT_EQ(IdentificationAnswer::QualityEnabled(number, quality), expected[quality])
                << number << "," << quality;
    }
}

TEST_F(IntervalsCore, KeysByLanguage)
{
    using Row = KeyAction::Row;
    const struct {
        char key;
        bool english;
        Row row;
        int index;
    } cases[] = {
        {'2', true, Row::Number, 0},   {'7', false, Row::Number, 5},  {'1', true, Row::None, 0},
        {'8', true, Row::None, 0},     {'a', true, Row::Quality, 3},  {'D', false, Row::Quality, 4},
        {'m', true, Row::Quality, 0},  {'M', false, Row::Quality, 0}, {'y', true, Row::Quality, 1},
        {'Y', false, Row::Quality, 1}, {'j', true, Row::Quality, 1},  {'J', true, Row::Quality, 1},
        {'p', true, Row::Quality, 2},  {'P', true, Row::Quality, 2},  {'j', false, Row::Quality, 2},
        {'J', false, Row::Quality, 2}, {'p', false, Row::None, 0},    {'x', true, Row::None, 0},
        {' ', true, Row::None, 0},
    };
    // Digits 2 to 7 give number indexes 0 to 5, while '1' and '8' give no action. Letters depend
    // on the language flag: 'j' means quality 1 in English but 2 otherwise, and 'p' works only in
    // English.
    for (const auto& c : cases) {
        const KeyAction action = IdentificationAnswer::ForKey(QLatin1Char(c.key), c.english);
        EXPECT_EQ(action.row, c.row) << c.key << " english " << c.english;
        // The index is compared only when a row was chosen.
        if (c.row != Row::None) {
            EXPECT_EQ(action.index, c.index) << c.key << " english " << c.english;
        }
    }
}

} // namespace

// ScoreProperties lists the clef, the ID list and the accidentals, with direction fourth only for
// type 1; kDescending reads back as -1.
TEST_F(IntervalsCore, RecordsDescribeTheScoreWithTheirOwnItems)
{
    for (const int type : {1, 2}) {
        CIntervalTheoryRecord record(type);
        record.mask = IntervalList::MaskFromIds({3, 6, 12});
        record.clef = 3;
        record.accidentals = 2;
        record.direction = CIntervalTheoryRecord::kDescending;
        EXPECT_EQ(record.Intervals(), (QList<qint32>{3, 6, 12}));
        const QVariantList items = record.ScoreProperties();
        ASSERT_EQ(items.size(), type == 1 ? 4 : 3) << type;
        EXPECT_EQ(items[0].value<qint16>(), 3);
        EXPECT_EQ(items[1].toList(), (QVariantList{3, 6, 12}));
        EXPECT_EQ(items[2].value<qint16>(), 2);
        if (type == 1) {
            EXPECT_EQ(items[3].value<qint16>(), -1);
        }
    }
}
