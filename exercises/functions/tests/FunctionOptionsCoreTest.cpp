/*
 * Tests for how CFunctionRecord lays out its nine stored items and for the FunctionLevels presets.
 * itemsOf writes a record and lists each item's long value in order, and readItems stores a list
 * of longs and parses it with CFunctionRecord::Read, so each test can state a record as a plain
 * list of numbers. The cases cover the defaults from an empty record, a write-and-read round trip,
 * fallbacks for unusable items, and the eighteen presets.
 */
#include "exercises/functions/CFunctionRecord.h"
#include "exercises/functions/FunctionLevels.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "store/CExeOpts.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

QList<qint32> itemsOf(const CFunctionRecord& record)
{
    // The writer's key text plays no part in the values; items are numbered from 1 to Count().
    COptionsWriter writer(QStringLiteral("26"));
    record.Write(writer);
    QList<qint32> items;
    for (qint16 i = 1; i <= writer.Record()->Count(); ++i)
        items << writer.Record()->Item(i).lVal();
    return items;
}

CFunctionRecord readItems(const QList<qint32>& items)
{
    // An empty list stores no items, so Read has to supply every default.
    COptionsWriter writer(QStringLiteral("27"));
    for (const qint32 v : items)
        writer.AddLong(v);
    return CFunctionRecord::Read(COptionsReader(writer.Record()));
}

} // namespace

TEST(FunctionRecord, ANewUserHasTriadsInMajorKeysWithTheKeyLimit)
{
    const CFunctionRecord fresh = readItems({});
    // In the order timed, key limit, duration, scale choice, mask, Play, user-defined, level,
    // clef; a true Play is stored as -1 while a true key limit is stored as 1.
    EXPECT_EQ(itemsOf(fresh), (QList<qint32>{0, 1, 60, 0, 1, -1, 0, 1, 1}));
    // Scale choice 0 gives scale list {1} and mask 0x01 gives family {0}.
    EXPECT_EQ(fresh.Scales(), QList<qint32>{1});
    EXPECT_EQ(fresh.Families(), QList<qint32>{0});
}

TEST(FunctionRecord, ItemsKeepTheirPlacesThroughAWriteAndARead)
{
    CFunctionRecord r;
    r.timed = true;
    r.limitKey = false;
    r.duration = 150;
    r.scaleChoice = CFunctionRecord::kBoth;
    r.mask = 0x2A;
    r.play = false;
    r.userDefined = true;
    r.level = 17;
    r.clef = 6;
    const QList<qint32> items = itemsOf(r);
    // True timed is written as 1 and true userDefined as -1, while false values are 0.
    EXPECT_EQ(items, (QList<qint32>{1, 0, 150, 2, 0x2A, 0, -1, 17, 6}));
    EXPECT_EQ(readItems(items), r);
    // 0x2A has bits 1, 3 and 5 set, so those are the families; kBoth gives all four scale values.
    EXPECT_EQ(r.Families(), (QList<qint32>{1, 3, 5}));
    EXPECT_EQ(r.Scales(), (QList<qint32>{1, 2, 3, 4}));
}

TEST(FunctionRecord, UnusableStoredItemsFallBack)
{
    // A scale choice out of range and family bits beyond the sixth.
    const CFunctionRecord r = readItems({1, 1, 30, 7, 0x41, 5});
    EXPECT_EQ(r.scaleChoice, CFunctionRecord::kMajors);
    EXPECT_EQ(r.mask, 0x01);
    EXPECT_TRUE(r.play) << "any non-zero number reads as true";
    EXPECT_EQ(r.duration, 30);
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(CFunctionRecord::ScalesOf(CFunctionRecord::kMinors), (QList<qint32>{2, 3, 4}));
    // Families outside 0 to 5 are dropped, and 0 and 5 set bits 0 and 5, giving 0x21.
    EXPECT_EQ(CFunctionRecord::MaskOf({0, 5, 9, -1}), 0x21);
}

TEST(FunctionLevels, EighteenPresetsThreePerFamily)
{
    // Each family has three presets: alone with scale choice 0 and the key limit, alone with
    // choice 1 and the limit, then with every earlier family under choice 2 without the limit.
    const struct {
        QList<qint32> families;
        qint32 scales;
        bool limitKey;
    } expected[] = {
        {{0}, 0, true},          {{0}, 1, true},          {{0}, 2, false},
        {{1}, 0, true},          {{1}, 1, true},          {{0, 1}, 2, false},
        {{2}, 0, true},          {{2}, 1, true},          {{0, 1, 2}, 2, false},
        {{3}, 0, true},          {{3}, 1, true},          {{0, 1, 2, 3}, 2, false},
        {{4}, 0, true},          {{4}, 1, true},          {{0, 1, 2, 3, 4}, 2, false},
        {{5}, 0, true},          {{5}, 1, true},          {{0, 1, 2, 3, 4, 5}, 2, false},
    };
    ASSERT_EQ(int(std::size(expected)), FunctionLevels::kCount);
    for (int level = 1; level <= FunctionLevels::kCount; ++level) {
        const FunctionLevel preset = FunctionLevels::Preset(level);
        EXPECT_EQ(CFunctionRecord::FamiliesOf(preset.mask), expected[level - 1].families) << level;
        EXPECT_EQ(preset.scaleChoice, expected[level - 1].scales) << level;
        EXPECT_EQ(preset.limitKey, expected[level - 1].limitKey) << level;
    }
    // Levels outside 1 to 18 fall back to the nearest end: 0 acts as 1 and 40 acts as 18.
    EXPECT_EQ(FunctionLevels::Preset(0).mask, FunctionLevels::Preset(1).mask);
    EXPECT_EQ(FunctionLevels::Preset(40).mask, FunctionLevels::Preset(18).mask);
}
