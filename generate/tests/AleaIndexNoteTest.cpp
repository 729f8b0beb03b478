/*
 * Seeded tests for the index and note generators. Index picks must come from the list, and
 * whenever the history grows, the new 1-based position must be absent from the positions stored
 * before. Note draws must stay in range, carry at most one accidental and avoid letter-accidental
 * pairs still in the history. The bound setters must accept only values that meet their rules.
 */
#include "generate/CAleaIndex.h"
#include "generate/CAleaNote.h"
#include "generate/tests/SeededTest.h"

#include <array>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

std::vector<qint32> entries(const CIndexHistory& h)
{
    std::vector<qint32> out;
    for (int i = 0; i < h.Count(); ++i)
        out.push_back(h.Entry(i));
    return out;
}

std::vector<std::array<int, 3>> noteEntries(const CNoteHistory& h)
{
    std::vector<std::array<int, 3>> out;
    for (int i = 0; i < h.Count(); ++i)
        out.push_back({h.Entry(i).Note(), h.Entry(i).Accidental(), h.Entry(i).MIDIVal()});
    return out;
}

} // namespace

using AleaIndexTest = SeededTest;
using AleaNoteTest = SeededTest;

TEST_F(AleaIndexTest, EmptyListGivesZeroAndSingleElementAlwaysComesBack)
{
    CAleaIndex alea;
    // An empty list returns 0 and records nothing.
    EXPECT_EQ(alea.Index({}), 0);
    EXPECT_EQ(alea.History().Count(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(alea.Index({42}), 42);
        // The history holds the position 1, not the value 42, and repeated picks of a single
        // element leave one entry.
        EXPECT_EQ(entries(alea.History()), std::vector<qint32>{1});
    }
}

TEST_F(AleaIndexTest, HistoryHoldsPositionsAndAcceptedPicksAvoidThem)
{
    struct Case {
        QList<qint32> list;
        int historyMax;
    };
    // In {5, 5}, equal values sit at different positions, and the history tracks positions.
    const Case cases[] = {{{10, 20, 30, 40}, 2}, {{10, 20, 30, 40, 50, 60, 70}, 3}, {{5, 5}, 1}};
    for (const Case& c : cases) {
        CAleaIndex alea;
        int accepted = 0;
        for (int i = 0; i < 300; ++i) {
            const auto before = entries(alea.History());
            const qint32 value = alea.Index(c.list);
            ASSERT_TRUE(c.list.contains(value));
            const auto after = entries(alea.History());
            ASSERT_EQ(alea.History().Max(), c.historyMax);
            // An unchanged history marks a forced pick that was not recorded, so the repeat checks
            // are skipped.
            if (after == before)
                continue;
            ++accepted;
            const qint32 position = after.back();
            // Positions are 1-based, hence the - 1.
            EXPECT_EQ(c.list[position - 1], value);
            for (qint32 old : before)
                EXPECT_NE(old, position) << "position " << position << " picked again";
        }
        // More than 100 of the 300 picks must be recorded.
        EXPECT_GT(accepted, 100);
    }
}

TEST_F(AleaNoteTest, BoundsAcceptOnlyTheirRules)
{
    struct Case {
        bool isMax;
        int set;
        int min, max;
    };
    // A maximum must exceed min + 10 = 70, so 65 and 70 are refused and 71 and 80 accepted. A
    // minimum of 126 is accepted even though it leaves the maximum at 71, below it.
    const Case cases[] = {
        {true, 65, 60, 71},  {true, 70, 60, 71},   {true, 71, 60, 71},  {true, 80, 60, 80},
        {true, 127, 60, 71}, {true, 0, 60, 71},    {false, 1, 1, 71},   {false, 126, 126, 71},
        {false, 0, 60, 71},  {false, 127, 60, 71}, {false, -5, 60, 71},
    };
    for (const Case& c : cases) {
        CAleaNote alea;
        if (c.isMax)
            alea.setMaxMIDIVal(c.set);
        else
            alea.setMinMIDIVal(c.set);
        EXPECT_EQ(alea.MinMIDIVal(), c.min) << c.set;
        EXPECT_EQ(alea.MaxMIDIVal(), c.max) << c.set;
    }
}

TEST_F(AleaNoteTest, NotesStayInRangeWithoutDoublesOrRecentRepeats)
{
    struct Case {
        int min, max;
    };
    for (const Case& c : {Case{60, 71}, Case{58, 82}, Case{30, 100}}) {
        CAleaNote alea;
        alea.setMinMIDIVal(c.min);
        alea.setMaxMIDIVal(c.max);
        std::set<std::pair<int, int>> seen;
        int accepted = 0;
        for (int i = 0; i < 500; ++i) {
            const auto before = noteEntries(alea.History());
            const CNote note = alea.Note();
            ASSERT_LT(std::abs(note.Accidental()), 2);
            ASSERT_GE(note.MIDIVal(), c.min);
            ASSERT_LE(note.MIDIVal(), c.max);
            EXPECT_EQ(note.Volume(), 60);
            const std::array<int, 3> drawn{note.Note(), note.Accidental(), note.MIDIVal()};
            seen.insert({drawn[0], drawn[1]});
            const auto after = noteEntries(alea.History());
            if (after == before)
                continue; // refused twelve times and returned unrecorded
            ++accepted;
            ASSERT_EQ(after.back(), drawn);
            for (const auto& old : before)
                EXPECT_FALSE(old[0] == drawn[0] && old[1] == drawn[1]) << "repeated within 12";
        }
        // All 21 single-accidental spellings must appear within 500 draws.
        EXPECT_EQ(seen.size(), 21u);
        // At most 50 of the 500 draws may end unrecorded.
        EXPECT_GT(accepted, 450);
    }
}
