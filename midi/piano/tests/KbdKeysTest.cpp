/*
 * Checks the key table at its default nominal width: hit testing of points, renumbering by
 * register, and how show, hold and clear set the down and held marks. Each case table runs against
 * a fresh or renumbered CKbdKeys, so the expected values are plain MIDI numbers or key indexes.
 */
#include "midi/piano/CKbdKeys.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <set>

namespace {

// Maps a point to the MIDI value of the key under it, or -1 for none, so one table row serves both
// registers.
int midiAt(const CKbdKeys& keys, int x, int y)
{
    const int index = keys.KeyAt(x, y);
    return index < 0 ? -1 : keys.Key(index).midiVal;
}

TEST(KbdKeysTest, APointHitsTheFirstKeyWhoseRightEdgeReachesIt)
{
    struct Case {
        int x, y, high, low;
        const char* where;
    };
    // Each row's low value is its high value minus 12, since only the numbering differs. Row 69 is
    // UpperBottom (1035 / 15), so y = 70 is the first lower row. At x = 28, y = 70, key 0's lower
    // edge 27 falls short and black key 1 has no lower part, so key 2 (50) is hit.
    const Case cases[] = {
        {0, 0, 48, 36, "left of the first key's edge"},
        {1, 0, 48, 36, "first key's left edge"},
        {17, 0, 48, 36, "first key's upper right edge"},
        {18, 0, 49, 37, "gap: it belongs to the key on its right"},
        {20, 68, 49, 37, "black key's last row"},
        {20, 69, 49, 37, "row 69 is still the upper part"},
        {20, 70, 48, 36, "below a black key lies the white key's lower part"},
        {27, 110, 48, 36, "first key's lower right edge, last row"},
        {28, 70, 50, 38, "gap between lower parts"},
        {33, 69, 50, 38, "gap after a black key"},
        {190, 0, 59, 47, "end of the first octave"},
        {191, 0, 60, 48, "gap before the second octave"},
        {205, 90, 60, 48, "middle C's dot"},
        {598, 0, 84, 72, "last key's upper right edge"},
        {598, 110, 84, 72, "last key's lower right edge"},
        {599, 0, -1, -1, "right of the last key, upper"},
        {599, 110, -1, -1, "right of the last key, lower"},
        {10, -1, -1, -1, "above the picture"},
        {10, 500, 48, 36, "below the keys"},
    };
    CKbdKeys keys;
    for (const Case& c : cases)
        EXPECT_EQ(midiAt(keys, c.x, c.y), c.high) << c.where;
    keys.LowRegister();
    for (const Case& c : cases)
        EXPECT_EQ(midiAt(keys, c.x, c.y), c.low) << c.where;
}

TEST(KbdKeysTest, RegistersRenumberTheKeysAndBoundTheValues)
{
    CKbdKeys keys;
    struct Step {
        void (CKbdKeys::*move)();
        int min, max;
        bool high;
    };
    // LowerRegister runs twice to show that a repeated call gives the same numbers. IndexOf(max)
    // is 36 in both registers.
    const Step steps[] = {{&CKbdKeys::LowRegister, 36, 72, false},
                          {&CKbdKeys::LowRegister, 36, 72, false},
                          {&CKbdKeys::HiRegister, 48, 84, true}};
    EXPECT_EQ(keys.MinMIDIVal(), 48);
    EXPECT_EQ(keys.MaxMIDIVal(), 84);
    for (const Step& s : steps) {
        (keys.*s.move)();
        EXPECT_EQ(keys.MinMIDIVal(), s.min);
        EXPECT_EQ(keys.MaxMIDIVal(), s.max);
        EXPECT_EQ(keys.IsHighRegister(), s.high);
        for (int i = 0; i < keys.Count(); ++i)
            EXPECT_EQ(keys.Key(i).midiVal, s.min + i);
        EXPECT_EQ(keys.IndexOf(s.min - 1), -1);
        EXPECT_EQ(keys.IndexOf(s.max + 1), -1);
        EXPECT_EQ(keys.IndexOf(s.max), 36);
    }
}

// Ops: "+n" ShowNote(n, true), "-n" ShowNote(n, false), "hn" HoldKey(n), "c" ClearKeys,
// "L"/"H" registers. Expected marks are listed by key index, which registers do not move.
TEST(KbdKeysTest, MarksFollowShowHoldAndClear)
{
    struct Case {
        const char* ops;
        std::set<int> down, held;
    };
    // Indexes are the value minus the lowest key: in the high register, 61, 64, 84 and 48 are keys
    // 13, 16, 36 and 0. Marks stay at their index across L and H. So after "+60 L", key 12 is down
    // though it now stands for 72, and "-48" then clears it.
    const Case cases[] = {
        {"+60", {12}, {}},           {"+60 -60", {}, {}},
        {"h60 -60", {12}, {12}},     {"h60 +60 -60", {12}, {12}},
        {"h60 c", {}, {}},           {"+61 h64 +84 +48", {13, 16, 36, 0}, {16}},
        {"+47 +85 h85", {}, {}},     {"L +84 +36 +72", {0, 36}, {}},
        {"+60 L", {12}, {}},         {"+60 L -48", {}, {}},
        {"h60 L H -60", {12}, {12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ops);
        CKbdKeys keys;
        for (const QString& op : QString::fromLatin1(c.ops).split(' ')) {
            // For "c", "L" and "H" the value parses as 0 and is not used.
            const int value = op.mid(1).toInt();
            switch (op[0].toLatin1()) {
            case '+':
                keys.ShowNote(value, true);
                break;
            case '-':
                keys.ShowNote(value, false);
                break;
            case 'h':
                keys.HoldKey(value);
                break;
            case 'c':
                keys.ClearKeys();
                break;
            case 'L':
                keys.LowRegister();
                break;
            case 'H':
                keys.HiRegister();
                break;
            }
        }
        std::set<int> down, held;
        for (int i = 0; i < keys.Count(); ++i) {
            if (keys.Key(i).down)
                down.insert(i);
            if (keys.Key(i).held)
                held.insert(i);
        }
        EXPECT_EQ(down, c.down);
        EXPECT_EQ(held, c.held);
    }
}

TEST(KbdKeysTest, DrawingReportsTheKeyOrNoneOffTheKeyboard)
{
    CKbdKeys keys;
    // 48 and 84 are the high register's first and last keys; 47 and 85 lie just outside it.
    EXPECT_EQ(keys.ShowNote(48, true), 0);
    EXPECT_EQ(keys.ShowNote(84, false), 36);
    EXPECT_EQ(keys.HoldKey(47), -1);
    EXPECT_EQ(keys.ShowNote(85, true), -1);
}

} // namespace
