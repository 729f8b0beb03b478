/*
 * Seeded tests for the chord and scale generators. Over hundreds of draws they check that each
 * result obeys the type, inversion, key-side, key-signature and double-accidental rules. They also
 * check that results stay within 58..82 and never repeat an entry already in the history. The
 * edge-case tests pin the exact set of tonics, or the presence of certain roots, that the rules
 * leave.
 */
#include "generate/CAleaChord.h"
#include "generate/CAleaScale.h"
#include "generate/tests/SeededTest.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// Flattens a history entry so that whole histories compare with the defaulted ==.
struct ChordEntry {
    int chord, inversion, midi;
    bool operator==(const ChordEntry&) const = default;
};

std::vector<ChordEntry> chordEntries(const CChordHistory& h)
{
    std::vector<ChordEntry> out;
    for (int i = 0; i < h.Count(); ++i)
        out.push_back({h.Entry(i).Chord(), h.Entry(i).Inversion(), h.Entry(i).MIDIVal()});
    return out;
}

// Chord notes are numbered from 1 to Notes().
bool hasDouble(const CChord& chord)
{
    for (int i = 1; i <= chord.Notes(); ++i) {
        if (std::abs(chord.Note(i)->Accidental()) == 2)
            return true;
    }
    return false;
}

// The note whose key signature the side rule judges: the tonic of a major scale, otherwise
// the note a minor third above the tonic.
CNote keyNoteOf(const CScale& scale)
{
    CNote key = *scale.Note(1);
    if (scale.ID() != 1)
        key.Transpose(5, 1);
    return key;
}

// Restates the generator's side rule with literal values, where letter 3 is F.
bool onSide(const CNote& key, int side)
{
    if (side == 1)
        return (key.Accidental() == 0 || key.Accidental() == 1) && key.Note() != 3;
    if (side == -1)
        return key.Accidental() == -1 || (key.Accidental() == 0 && key.Note() == 3);
    return true;
}

} // namespace

using AleaChordTest = SeededTest;
using AleaScaleTest = SeededTest;

TEST_F(AleaChordTest, NoTypeInversionAndRootRepeatWithinTheHistory)
{
    struct Case {
        QList<qint32> chords;
        QList<qint32> inversions;
        qint32 accidentals;
    };
    const Case cases[] = {
        {{1}, {1}, 1},
        {{1, 2, 3, 4}, {1, 2, 3}, 1},
        {{5, 8, 16, 30}, {1, 2, 4}, 2},
    };
    for (const Case& c : cases) {
        CAleaChord alea;
        EXPECT_EQ(alea.MinMIDIVal(), 58);
        EXPECT_EQ(alea.MaxMIDIVal(), 82);
        for (int i = 0; i < 200; ++i) {
            const auto before = chordEntries(alea.History());
            const CChord chord = alea.Chord(c.chords, c.inversions, c.accidentals);
            ASSERT_TRUE(alea.LastAccepted());
            // The expected length is chords times inversions times 10; for example, 4 chords and 3
            // inversions give 120.
            EXPECT_EQ(alea.History().Max(), c.chords.size() * c.inversions.size() * 10);
            const ChordEntry added = chordEntries(alea.History()).back();
            EXPECT_TRUE(c.chords.contains(added.chord));
            EXPECT_TRUE(c.inversions.contains(added.inversion));
            // An entry still in the history must never come back while the generator reports
            // success.
            for (const ChordEntry& old : before)
                EXPECT_FALSE(old == added) << "repeated chord " << added.chord;
            EXPECT_EQ(chord.ID(), added.chord);
            if (added.chord <= 20) {
                EXPECT_EQ(chord.Inversion(), added.inversion);
            }
            if (c.accidentals == 1) {
                EXPECT_FALSE(hasDouble(chord));
            }
            // The lowest note must reach at least 58 and the highest at most 82, the generator's
            // default bounds.
            EXPECT_GE(chord.Note(1)->MIDIVal(), 58);
            EXPECT_LE(chord.Note(chord.Notes())->MIDIVal(), 82);
        }
    }
}

TEST_F(AleaChordTest, GermanSixthAvoidsDoubleFlatsButStillComesOnD)
{
    CAleaChord alea;
    std::set<std::string> roots;
    for (int i = 0; i < 300; ++i) {
        const CChord chord = alea.Chord({15}, {1}, 1);
        ASSERT_EQ(chord.ID(), 15);
        EXPECT_FALSE(hasDouble(chord));
        roots.insert(PitchName(*chord.Root()));
    }
    // Across 300 draws under rule 1, C must never be the root and D must be the root at least
    // once.
    EXPECT_FALSE(roots.count("C"));
    EXPECT_TRUE(roots.count("D"));
}

TEST_F(AleaChordTest, DoublesAreAcceptedWhenTheRuleAllowsThem)
{
    CAleaChord alea;
    bool sawDouble = false;
    // The loop stops at the first double. Under rule 2, at least one double is expected within 300
    // draws.
    for (int i = 0; i < 300 && !sawDouble; ++i)
        sawDouble = hasDouble(alea.Chord({15}, {1}, 2));
    EXPECT_TRUE(sawDouble);
}

TEST_F(AleaScaleTest, KeySideAndKeyLimitRules)
{
    struct Case {
        QList<qint32> scales;
        bool limitKey;
        qint32 side;
        int historyMax;
    };
    // historyMax follows the generator's formula: {2, 3, 4} without the limit on one side gives 3
    // * 11 = 33, and {5, 23, 24} with the limit gives 3 * 3 = 9.
    const Case cases[] = {
        {{1}, true, -1, 3},
        {{1}, false, 1, 11},
        {{2}, false, 1, 11},
        {{1, 2, 3, 4}, true, 1, 12},
        {{1, 2, 3, 4}, true, 2, 24},
        {{2, 3, 4}, false, -1, 33},
        {{7, 9, 10, 12}, true, -1, 12},
        {{5, 23, 24}, true, 1, 9},
    };
    for (const Case& c : cases) {
        CAleaScale alea;
        for (int i = 0; i < 200; ++i) {
            const CScale scale = alea.MScale(c.scales, c.limitKey, c.side);
            ASSERT_TRUE(alea.LastAccepted());
            ASSERT_TRUE(c.scales.contains(scale.ID()));
            EXPECT_EQ(alea.History().Max(), c.historyMax);
            const CNote key = keyNoteOf(scale);
            EXPECT_TRUE(onSide(key, c.side)) << "key note " << Spelled(key);
            if (c.limitKey) {
                EXPECT_LT(scale.Sharps(), 5);
                EXPECT_LT(scale.Flats(), 5);
            }
            const auto& added = alea.History().Entry(alea.History().Count() - 1);
            EXPECT_EQ(added.ID(), scale.ID());
            // The history must hold the tonic as it stands after the range was applied.
            EXPECT_EQ(added.MIDIVal(), scale.Note(1)->MIDIVal());
        }
    }
}

TEST_F(AleaScaleTest, KeysOfTheEdgeCases)
{
    struct Case {
        QList<qint32> scales;
        bool limitKey;
        qint32 side;
        std::set<std::string> tonics;
    };
    // Each set must match exactly what 300 draws produce: any missing or extra tonic fails.
    const Case cases[] = {
        {{1}, true, -1, {"F", "Bb", "Eb", "Ab"}},
        {{2}, false, 1, {"A", "E", "B", "F#", "C#", "G#", "A#"}},
    };
    for (const Case& c : cases) {
        CAleaScale alea;
        std::set<std::string> seen;
        for (int i = 0; i < 300; ++i)
            seen.insert(PitchName(*alea.MScale(c.scales, c.limitKey, c.side).Note(1)));
        EXPECT_EQ(seen, c.tonics);
    }
}

TEST_F(AleaScaleTest, WholeTonesAcceptEveryTonic)
{
    CAleaScale alea;
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(PitchName(*alea.MScale({5}, true, 2).Note(1)));
    // Every single-accidental spelling can be a tonic, E sharp and C flat included.
    EXPECT_EQ(seen.size(), 21u);
}
