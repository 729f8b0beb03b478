/*
 * Tests the conversion between window places and profile records: pixels to twips at fifteen a
 * pixel and back, what StoreWinPos writes into a CUserProf record for each state and border, what
 * ApplyWinPos sets on a WinPlace, and that a store followed by an apply returns the place. The
 * helpers place and record let each case fit on one line.
 */
#include "store/WinPos.h"
#include "store/CUserProf.h"

#include <gtest/gtest.h>

namespace {

using State = WinPlace::State;

// Builds a WinPlace field by field; sizable defaults to true, so only the fixed-size cases pass
// false.
WinPlace place(QPoint pos, QSize size, State state, bool visible, bool sizable = true)
{
    WinPlace p;
    p.pos = pos;
    p.size = size;
    p.state = state;
    p.visible = visible;
    p.sizable = sizable;
    return p;
}

// Builds a record with its coordinates already in twips, the units the expectations compare.
CWOpts record(const char* name, qint16 left, qint16 top, qint16 sizeX, qint16 sizeY, bool visible,
              qint16 wState)
{
    CWOpts r{QLatin1String(name)};
    r.setLeftPos(left);
    r.setTopPos(top);
    r.setSizeX(sizeX);
    r.setSizeY(sizeY);
    r.setVisible(visible);
    r.setWState(wState);
    return r;
}

TEST(WinPos, TwipsRoundTripAtFifteenAPixelAndClampToSixteenBits)
{
    // Each row holds the pixels, the twips expected and the pixels read back. 2185 pixels would be
    // 32775 twips, past qint16, so the value clamps to 32767; that reads back as 2184, since 32767
    // / 15 is 2184.47. On the negative side, -32768 floors to -2185.
    const struct {
        int pixels;
        qint16 twips;
        int back;
    } cases[] = {
        {0, 0, 0},
        {1, 15, 1},
        {-1, -15, -1},
        {657, 9855, 657},
        {2184, 32760, 2184},
        {2185, 32767, 2184},
        {4000, 32767, 2184},
        {-2185, -32768, -2185},
        {-3000, -32768, -2185},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(WinPosTwips::FromPixels(c.pixels), c.twips);
        EXPECT_EQ(WinPosTwips::ToPixels(c.twips), c.back);
    }
    // Twips that fall between pixels round down, left of the origin too.
    EXPECT_EQ(WinPosTwips::ToPixels(29), 1);
    // -1 twip lies a fraction left of zero, so flooring gives -1 rather than 0; -16 likewise gives
    // -2.
    EXPECT_EQ(WinPosTwips::ToPixels(-1), -1);
    EXPECT_EQ(WinPosTwips::ToPixels(-16), -2);
}

TEST(WinPos, StoringKeepsOnlyWhatTheWindowsStateShows)
{
    // The earlier record is maximized and hidden, so each case shows which of its values survive;
    // 150 and 300 twips are 10 and 20 pixels.
    const CWOpts before = record("WMain", 150, 300, 4500, 3000, false, CWOpts::kMaximized);
    const struct {
        const char* what;
        WinPlace place;
        CWOpts expected;
    } cases[] = {
        {"normal and sizable", place({10, 20}, {400, 250}, State::Normal, true),
         record("WMain", 150, 300, 6000, 3750, true, CWOpts::kNormal)},
        {"moved and sizable", place({-2, 7}, {400, 250}, State::Normal, true),
         record("WMain", -30, 105, 6000, 3750, true, CWOpts::kNormal)},
        {"maximized keeps the normal place", place({0, 0}, {999, 999}, State::Maximized, true),
         record("WMain", 150, 300, 4500, 3000, true, CWOpts::kMaximized)},
        {"minimized keeps the state too", place({-3, -3}, {20, 20}, State::Minimized, true),
         record("WMain", 150, 300, 4500, 3000, true, CWOpts::kMaximized)},
        {"fixed size never stores the size", place({7, 8}, {40, 50}, State::Normal, true, false),
         record("WMain", 105, 120, 4500, 3000, true, CWOpts::kNormal)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CUserProf profile;
        profile.AddWinOpts(before);
        // A normal sizable window at (10, 20), 400 by 250, is stored as 150, 300, 6000, 3750. A
        // maximized or minimized window changes only visibility, plus the state when maximized. A
        // fixed-size window writes its position and keeps the old size.
        StoreWinPos(profile, QStringLiteral("WMain"), c.place);
        ASSERT_EQ(profile.WinOptsCount(), 1);
        EXPECT_EQ(profile.WinOpts("WMain"), c.expected);
    }
}

TEST(WinPos, StoringANewKeyAddsItsRecordOnce)
{
    CUserProf profile;
    profile.AddWinOpts(record("WMain", 1, 2, 3, 4, true, CWOpts::kNormal));
    const WinPlace keyboard = place({0, 0}, {500, 120}, State::Normal, true, false);
    // A fixed-size window has no size to store, so a new record gets 0 by 0; the second store hits
    // the same key and must not add a duplicate.
    StoreWinPos(profile, QStringLiteral("WKeyb"), keyboard);
    StoreWinPos(profile, QStringLiteral("WKeyb"), keyboard);
    ASSERT_EQ(profile.WinOptsCount(), 2);
    EXPECT_EQ(profile.WinOpts("WKeyb"), record("WKeyb", 0, 0, 0, 0, true, CWOpts::kNormal));
    EXPECT_EQ(profile.WinOpts("WMain"), record("WMain", 1, 2, 3, 4, true, CWOpts::kNormal));
}

TEST(WinPos, ApplyingSetsWhatTheWindowsBorderAllows)
{
    const WinPlace start = place({5, 6}, {70, 80}, State::Normal, false);
    WinPlace fixedStart = start;
    fixedStart.sizable = false;
    const struct {
        const char* what;
        CWOpts stored;
        WinPlace before;
        WinPlace expected;
    } cases[] = {
        {"sizable, normal", record("W", 150, 300, 4500, 3000, true, CWOpts::kNormal), start,
         place({10, 20}, {300, 200}, State::Normal, true)},
        {"sizable, maximized", record("W", 150, 300, 4500, 3000, true, CWOpts::kMaximized), start,
         place({5, 6}, {70, 80}, State::Maximized, true)},
        {"sizable, minimized", record("W", 150, 300, 4500, 3000, false, CWOpts::kMinimized), start,
         place({5, 6}, {70, 80}, State::Minimized, false)},
        {"an unknown state is normal", record("W", 15, 30, 45, 60, true, 7), start,
         place({1, 2}, {3, 4}, State::Normal, true)},
        {"fixed size, shown at the corner", record("W", 0, 0, 4500, 3000, true, CWOpts::kMaximized),
         fixedStart, place({0, 0}, {70, 80}, State::Normal, true, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CUserProf profile;
        profile.AddWinOpts(c.stored);
        WinPlace p = c.before;
        // A normal record turns 150, 300, 4500, 3000 into 10, 20, 300, 200. Maximized or minimized
        // records set only state and visibility, and state 7 falls back to normal. A fixed-size
        // window takes position and visibility but stays normal at its own size, even when the
        // record says maximized.
        EXPECT_TRUE(ApplyWinPos(profile, QStringLiteral("W"), p));
        EXPECT_EQ(p, c.expected);
    }
}

TEST(WinPos, AKeyWithoutARecordLeavesThePlace)
{
    CUserProf profile;
    profile.AddWinOpts(record("WMain", 150, 300, 4500, 3000, true, CWOpts::kNormal));
    WinPlace p = place({5, 6}, {70, 80}, State::Maximized, false);
    const WinPlace before = p;
    // A key with no record returns false and leaves every field as it was, visibility included.
    EXPECT_FALSE(ApplyWinPos(profile, QStringLiteral("WScore"), p));
    EXPECT_EQ(p, before);
}

TEST(WinPos, AStoredPlaceComesBackAsItWas)
{
    const WinPlace places[] = {
        place({33, 44}, {640, 480}, State::Normal, true),
        place({-8, 0}, {1, 1}, State::Normal, false),
        place({0, 0}, {500, 120}, State::Normal, true, false),
    };
    for (const WinPlace& stored : places) {
        CUserProf profile;
        StoreWinPos(profile, QStringLiteral("WScore"), stored);
        // A fixed-size window keeps its own size and state.
        WinPlace back = stored.sizable
                            ? place({1, 1}, {9, 9}, State::Maximized, !stored.visible)
                            : place({1, 1}, stored.size, stored.state, !stored.visible, false);
        // The target starts with the opposite visibility and, when sizable, another place and the
        // maximized state, so equality shows the apply set every field; whole pixels survive the
        // twips round trip.
        ASSERT_TRUE(ApplyWinPos(profile, QStringLiteral("WScore"), back));
        EXPECT_EQ(back, stored);
    }
}

} // namespace
