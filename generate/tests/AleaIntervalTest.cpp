/*
 * Checks the random interval generator under a fixed seed: its defaults, the rules every accepted
 * draw must keep, how natural seconds are spelled, a list with one ID and an empty list. Each test
 * reads the generator's index history back through entries and uses LastAccepted to tell an
 * accepted draw from one that was not, so the repeat and accidental rules are checked on accepted
 * draws only.
 */
#include "generate/CAleaInterval.h"
#include "generate/tests/SeededTest.h"

#include <cstdlib>
#include <vector>

namespace {

// Copies the history in Entry order, oldest first, so a test can compare it whole or take its last
// element, which is the ID just drawn.
std::vector<qint32> entries(const CIndexHistory& h)
{
    std::vector<qint32> out;
    for (int i = 0; i < h.Count(); ++i)
        out.push_back(h.Entry(i));
    return out;
}

bool contains(const std::vector<qint32>& list, qint32 value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Rule 0 allows only naturals, rule 1 allows accidentals -1, 0 and 1, and any other rule allows
// every note; for example a double sharp (2) fails rules 0 and 1 but passes rule 2.
bool obeys(const CNote& note, int rule)
{
    if (rule == 0)
        return note.Accidental() == 0;
    if (rule == 1)
        return std::abs(note.Accidental()) < 2;
    return true;
}

} // namespace

using AleaIntervalTest = SeededTest;

TEST_F(AleaIntervalTest, Defaults)
{
    CAleaInterval alea;
    // The default list is IDs 1 to 26, and the history's capacity equals its size, 26.
    ASSERT_EQ(alea.Intervals().size(), 26);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(alea.Intervals()[i], i + 1);
    EXPECT_EQ(alea.History().Max(), 26);
    EXPECT_EQ(alea.MinMIDIVal(), 60);
    EXPECT_EQ(alea.MaxMIDIVal(), 84);
    EXPECT_EQ(alea.Accidentals(), 1);
    EXPECT_EQ(alea.Direction(), 1);
}

// Accepted questions never reuse a recent ID and never break the accidental rule.
TEST_F(AleaIntervalTest, AcceptedCandidatesKeepEveryRule)
{
    // ids is the allowed list, rule the accidental setting checked by obeys, and direction 1 for
    // upward or -1 for downward intervals.
    struct Case {
        QList<qint32> ids;
        int rule;
        int direction;
    };
    const Case cases[] = {
        {{2, 3}, 0, 1},
        {{2, 3, 5, 6, 9, 12, 15, 16}, 0, -1},
        {{4, 7, 13, 20, 24}, 1, 1},
        {{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26},
         1,
         -1},
        {{8, 11, 14, 19}, 2, 1},
    };
    for (const Case& c : cases) {
        CAleaInterval alea;
        alea.setIntervals(c.ids);
        alea.setAccidentals(c.rule);
        alea.setDirection(c.direction);
        int accepted = 0;
        for (int i = 0; i < 300; ++i) {
            // The history is copied before the draw, so the repeat check compares against what was
            // recent before this ID was added as the newest entry.
            const auto before = entries(alea.History());
            const CInterval interval = alea.Interval();
            const qint32 id = entries(alea.History()).back();
            ASSERT_TRUE(c.ids.contains(id));
            // Even downward intervals keep their lower note at or above MIDI 60, the default
            // minimum.
            EXPECT_GE(std::min(interval.Note1()->MIDIVal(), interval.Note2()->MIDIVal()), 60);
            // A draw that is not accepted is still checked for a listed ID and the range, but not
            // for repeats or accidentals.
            if (!alea.LastAccepted())
                continue;
            ++accepted;
            EXPECT_FALSE(contains(before, id)) << "ID " << id << " repeated";
            EXPECT_TRUE(obeys(*interval.Note1(), c.rule)) << Spelled(*interval.Note1());
            EXPECT_TRUE(obeys(*interval.Note2(), c.rule)) << Spelled(*interval.Note2());
        }
        // More than 60 of the 300 draws must be accepted, so the test cannot pass on a generator
        // that refuses nearly everything.
        EXPECT_GT(accepted, 60) << c.ids.size();
    }
}

TEST_F(AleaIntervalTest, NaturalSecondsAreSpelledOnWhiteKeys)
{
    CAleaInterval alea;
    alea.setIntervals({2, 3});
    alea.setAccidentals(0);
    for (int i = 0; i < 200; ++i) {
        const CInterval interval = alea.Interval();
        if (!alea.LastAccepted())
            continue;
        // Note() is the letter index, 0 for C through 6 for B, so 2 is E and 6 is B.
        const int letter = interval.Note1()->Note();
        const int semitones = interval.Note2()->MIDIVal() - interval.Note1()->MIDIVal();
        // Half steps only from E and B; whole steps from the other five letters.
        EXPECT_EQ(semitones, (letter == 2 || letter == 6) ? 1 : 2) << Spelled(*interval.Note1());
    }
}

TEST_F(AleaIntervalTest, SingleIdEveryTimeAndDownwardFifths)
{
    CAleaInterval alea;
    alea.setIntervals({12});
    alea.setDirection(-1);
    for (int i = 0; i < 50; ++i) {
        const CInterval interval = alea.Interval();
        // With a single ID every draw returns it, but only the first draw is accepted, and the
        // history stays the single entry 12.
        EXPECT_EQ(interval.ID(), 12);
        EXPECT_EQ(interval.Direction(), -1);
        // Direction -1 puts Note1 above Note2, and ID 12 spans seven semitones here, for example
        // 67 over 60.
        EXPECT_EQ(interval.Note1()->MIDIVal() - interval.Note2()->MIDIVal(), 7);
        EXPECT_EQ(alea.LastAccepted(), i == 0);
        EXPECT_EQ(entries(alea.History()), std::vector<qint32>{12});
    }
}

TEST_F(AleaIntervalTest, EmptyListGivesTwoMiddleCsAndRecordsZero)
{
    CAleaInterval alea;
    alea.setIntervals({});
    // With no IDs the generator still returns an interval, two notes on MIDI 60, and records ID 0.
    const CInterval interval = alea.Interval();
    EXPECT_EQ(interval.Note1()->MIDIVal(), 60);
    EXPECT_EQ(interval.Note2()->MIDIVal(), 60);
    EXPECT_EQ(entries(alea.History()), std::vector<qint32>{0});
}
