/*
 * Checks CKbdLayout's geometry: exact edges at the nominal 600 pixels, how wider areas stretch
 * white keys and offset the first one, and the filled rectangles and middle C's dot. The widths
 * are written here as literals, so any change to the layout tables shows up as a failure.
 */
#include "midi/piano/CKbdLayout.h"

#include <gtest/gtest.h>

namespace {

CKbdLayout::Keys placed(int width)
{
    CKbdLayout::Keys keys;
    CKbdLayout::Place(keys, width);
    return keys;
}

struct Edges {
    int index, upperLeft, upperRight, lowerLeft, lowerRight;
};

TEST(KbdLayoutTest, KeysAtTheNominalWidthLieWhereTheTwipsTableSays)
{
    // Each left edge is the previous right edge plus the 2-pixel gap. Key 1 starts at 17 + 2 = 19
    // and ends 13 later at 32. Key 2's lower part follows key 0's, starting at 27 + 2 = 29.
    const Edges table[] = {
        {0, 1, 17, 1, 27},        {1, 19, 32, -1, -1},      {2, 34, 49, 29, 54},
        {3, 51, 64, -1, -1},      {4, 66, 81, 56, 81},      {5, 83, 100, 83, 109},
        {6, 102, 115, -1, -1},    {7, 117, 129, 111, 136},  {8, 131, 144, -1, -1},
        {9, 146, 159, 138, 164},  {10, 161, 174, -1, -1},   {11, 176, 190, 166, 190},
        {12, 192, 208, 192, 218}, {35, 558, 572, 548, 572}, {36, 574, 598, 574, 598},
    };
    const auto keys = placed(600);
    for (const Edges& e : table) {
        SCOPED_TRACE(e.index);
        const CKbdKey& k = keys[e.index];
        EXPECT_EQ(k.upperLeft, e.upperLeft);
        EXPECT_EQ(k.upperRight, e.upperRight);
        EXPECT_EQ(k.lowerLeft, e.lowerLeft);
        EXPECT_EQ(k.lowerRight, e.lowerRight);
        EXPECT_EQ(k.isBlack(), CKbdLayout::IsBlack(e.index));
    }
}

TEST(KbdLayoutTest, WiderAreasStretchEveryWhiteKeyAndKeepTheOctavePattern)
{
    struct Case {
        int width, extra, start;
    };
    // Extra is (width - 600) / 22, and start is half the remainder. For 650, 50 / 22 = 2 and 50 %
    // 22 = 6, giving start 3. For 1234, 634 gives extra 28 and start 18 / 2 = 9. Widths up to 600
    // start at 1.
    const Case cases[] = {{400, 0, 1}, {600, 0, 1}, {601, 0, 0}, {622, 1, 0},
                          {645, 2, 0}, {650, 2, 3}, {800, 9, 1}, {1234, 28, 9}};
    const int upperWidth[7] = {16, 15, 15, 17, 12, 13, 14};
    const int lowerWidth[7] = {26, 25, 25, 26, 25, 26, 24};
    const int whiteLetter[12] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(CKbdLayout::ExtraWidth(c.width), c.extra);
        EXPECT_EQ(CKbdLayout::Start(c.width), c.start);
        const auto keys = placed(c.width);
        EXPECT_EQ(keys[0].upperLeft, c.start);
        EXPECT_EQ(keys[0].lowerLeft, c.start);
        int lastWhite = -1;
        for (int i = 0; i < CKbdLayout::kKeys; ++i) {
            const CKbdKey& k = keys[i];
            const int letter = whiteLetter[i % 12];
            if (i > 0) {
                EXPECT_EQ(k.upperLeft, keys[i - 1].upperRight + 2) << i;
            }
            if (letter < 0) {
                EXPECT_EQ(k.upperRight - k.upperLeft, 13) << i;
                EXPECT_EQ(k.lowerRight, -1) << i;
                continue;
            }
            const bool finalC = i == 36;
            EXPECT_EQ(k.upperRight - k.upperLeft, (finalC ? 24 : upperWidth[letter]) + c.extra);
            EXPECT_EQ(k.lowerRight - k.lowerLeft, (finalC ? 24 : lowerWidth[letter]) + c.extra);
            if (lastWhite >= 0) {
                EXPECT_EQ(k.lowerLeft, keys[lastWhite].lowerRight + 2) << i;
            }
            // C and F have no black key on their left, and B has none on its right, so those edges
            // line up across both parts.
            if (letter == 0 || letter == 3) {
                EXPECT_EQ(k.upperLeft, k.lowerLeft) << i;
            }
            if (letter == 6) {
                EXPECT_EQ(k.upperRight, k.lowerRight) << i;
            }
            lastWhite = i;
        }
        // 597 is the span from key 0's left edge to key 36's right edge at nominal size, since 1 +
        // 597 = 598. Each of the 22 white keys adds its extra pixels to that span.
        EXPECT_EQ(keys[36].upperRight, c.start + 597 + 22 * c.extra);
        if (c.width >= 600) {
            EXPECT_LT(keys[36].upperRight, c.width);
        }
    }
}

TEST(KbdLayoutTest, FilledAreasFollowTheRowsOfTheTwipsBoundaries)
{
    const auto keys = placed(600);
    // 1035 twips is row 69, 1650 twips row 110, 1342 twips row 89.47.
    EXPECT_EQ(CKbdLayout::UpperRect(keys[0]), QRect(QPoint(1, 0), QPoint(17, 69)));
    EXPECT_EQ(CKbdLayout::LowerRect(keys[0]), QRect(QPoint(1, 70), QPoint(27, 110)));
    EXPECT_EQ(CKbdLayout::UpperRect(keys[1]), QRect(QPoint(19, 0), QPoint(32, 68)));
    EXPECT_TRUE(CKbdLayout::LowerRect(keys[1]).isEmpty());
    EXPECT_EQ(CKbdLayout::Height(), 111);
    const QPointF mark = CKbdLayout::MarkCenter(keys[12]);
    EXPECT_DOUBLE_EQ(mark.x(), 205.5);
    EXPECT_NEAR(mark.y(), 1342.0 / 15 + 0.5, 1e-9);
    EXPECT_NEAR(CKbdLayout::MarkRadius(), 32.0 / 15, 1e-9);
}

} // namespace
