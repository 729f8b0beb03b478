/*
 * Tests the four bounded histories of recent notes, chords, scales and indices: their default
 * capacities, how setMax treats small or non-positive values, what counts as a duplicate for each
 * kind, and how each one drops old entries. The three detail builders fill in letter, accidental
 * and MIDI value, chord, inversion and root MIDI value, or scale ID and tonic MIDI value. Each
 * MaxCase builds a fresh history, so no case sees another's setting.
 */
#include "generate/CChordHistory.h"
#include "generate/CIndexHistory.h"
#include "generate/CNoteHistory.h"
#include "generate/CScaleHistory.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

CNoteDetail noteDetail(int letter, int accidental, int midi)
{
    CNoteDetail d;
    d.setNote(letter);
    d.setAccidental(accidental);
    d.setMIDIVal(midi);
    return d;
}

CChordDetail chordDetail(int chord, int inversion, int midi)
{
    CChordDetail d;
    d.setChord(chord);
    d.setInversion(inversion);
    d.setMIDIVal(midi);
    return d;
}

CScaleDetail scaleDetail(int id, int midi)
{
    CScaleDetail d;
    d.setID(id);
    d.setMIDIVal(midi);
    return d;
}

// Sets Max on a fresh history and reads it back.
struct MaxCase {
    const char* history;
    std::function<int(int)> setAndGet;
    int fresh;
    int set;
    int expected;
};

// Returns a callable that sets Max on a new history of type H and reads it back, so every value
// starts from H's default.
template <typename H> std::function<int(int)> maxOf()
{
    return [](int value) {
        H h;
        h.setMax(value);
        return int(h.Max());
    };
}

} // namespace

TEST(HistoryTest, MaxDefaultsAndSetRules)
{
    // The note history keeps its current capacity when given any value under 2 (1, 0 and -4 all
    // leave it at 12). The other three histories raise any value under 1 to 1, so 0 and -9 both
    // give 1.
    const MaxCase cases[] = {
        {"note", maxOf<CNoteHistory>(), 12, 1, 12},  {"note", maxOf<CNoteHistory>(), 12, 5, 5},
        {"note", maxOf<CNoteHistory>(), 12, 0, 12},  {"note", maxOf<CNoteHistory>(), 12, -4, 12},
        {"note", maxOf<CNoteHistory>(), 12, 2, 2},   {"chord", maxOf<CChordHistory>(), 4, 0, 1},
        {"chord", maxOf<CChordHistory>(), 4, -9, 1}, {"chord", maxOf<CChordHistory>(), 4, 7, 7},
        {"scale", maxOf<CScaleHistory>(), 4, 0, 1},  {"scale", maxOf<CScaleHistory>(), 4, -1, 1},
        {"scale", maxOf<CScaleHistory>(), 4, 9, 9},  {"index", maxOf<CIndexHistory>(), 1, 0, 1},
        {"index", maxOf<CIndexHistory>(), 1, -3, 1}, {"index", maxOf<CIndexHistory>(), 1, 13, 13},
    };
    EXPECT_EQ(CNoteHistory().Max(), 12);
    EXPECT_EQ(CChordHistory().Max(), 4);
    EXPECT_EQ(CScaleHistory().Max(), 4);
    EXPECT_EQ(CIndexHistory().Max(), 1);
    for (const MaxCase& c : cases)
        EXPECT_EQ(c.setAndGet(c.set), c.expected) << c.history << " set " << c.set;
}

TEST(HistoryTest, DuplicateRules)
{
    CNoteHistory notes;
    ASSERT_TRUE(notes.Add(noteDetail(1, 1, 51))); // D sharp 4
    CChordHistory chords;
    chords.Add(chordDetail(5, 2, 60));
    CScaleHistory scales;
    scales.Add(scaleDetail(3, 62));
    CIndexHistory indices;
    indices.Add(7);

    struct Case {
        const char* what;
        bool duplicate;
        bool expected;
    };
    // Note duplicates compare letter and accidental only: D# at MIDI 75 matches D# at 51, but Eb
    // at the same MIDI 51 does not. Chords must match type, inversion and root MIDI value, scales
    // ID and tonic MIDI value, and indices the value itself.
    const Case cases[] = {
        {"D# other octave", notes.Duplicate(noteDetail(1, 1, 75)), true},
        {"Eb same pitch", notes.Duplicate(noteDetail(2, -1, 51)), false},
        {"D natural", notes.Duplicate(noteDetail(1, 0, 50)), false},
        {"same chord", chords.Duplicate(chordDetail(5, 2, 60)), true},
        {"other inversion", chords.Duplicate(chordDetail(5, 1, 60)), false},
        {"other type", chords.Duplicate(chordDetail(6, 2, 60)), false},
        {"other root", chords.Duplicate(chordDetail(5, 2, 72)), false},
        {"same scale", scales.Duplicate(scaleDetail(3, 62)), true},
        {"other tonic", scales.Duplicate(scaleDetail(3, 74)), false},
        {"other scale", scales.Duplicate(scaleDetail(4, 62)), false},
        {"same index", indices.Duplicate(7), true},
        {"other index", indices.Duplicate(8), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.duplicate, c.expected) << c.what;
}

TEST(HistoryTest, NoteAddRefusesDuplicatesOthersStoreThem)
{
    CNoteHistory notes;
    EXPECT_TRUE(notes.Add(noteDetail(1, 1, 51)));
    // A D# in another octave counts as a duplicate, so Add refuses it and the count stays at 1.
    EXPECT_FALSE(notes.Add(noteDetail(1, 1, 63)));
    EXPECT_EQ(notes.Count(), 1);

    CChordHistory chords;
    chords.Add(chordDetail(1, 1, 60));
    chords.Add(chordDetail(1, 1, 60));
    CScaleHistory scales;
    scales.Add(scaleDetail(1, 60));
    scales.Add(scaleDetail(1, 60));
    CIndexHistory indices;
    // A capacity of 3 lets the second 2 sit beside the first, where the default capacity of 1
    // would push the first out.
    indices.setMax(3);
    indices.Add(2);
    indices.Add(2);
    // The chord, scale and index histories store a repeat, so each count reaches 2.
    EXPECT_EQ(chords.Count(), 2);
    EXPECT_EQ(scales.Count(), 2);
    EXPECT_EQ(indices.Count(), 2);
}

TEST(HistoryTest, FullHistoryDropsOldestAndLowerMaxTrimsOnNextAdd)
{
    CScaleHistory scales;
    for (int i = 1; i <= 5; ++i)
        scales.Add(scaleDetail(i, 60));
    // Five adds at capacity 4 drop ID 1, so Entry(0) is now the oldest kept, ID 2, and scale 1 is
    // no longer a duplicate.
    ASSERT_EQ(scales.Count(), 4);
    EXPECT_EQ(scales.Entry(0).ID(), 2);
    EXPECT_EQ(scales.Entry(3).ID(), 5);
    EXPECT_FALSE(scales.Duplicate(scaleDetail(1, 60)));

    CIndexHistory indices;
    indices.setMax(5);
    for (int i = 1; i <= 5; ++i)
        indices.Add(i);
    // Lowering Max does not trim at once; the next Add cuts the list to its newest entries, here 5
    // and the new 9.
    indices.setMax(2);
    EXPECT_EQ(indices.Count(), 5);
    indices.Add(9);
    ASSERT_EQ(indices.Count(), 2);
    EXPECT_EQ(indices.Entry(0), 5);
    EXPECT_EQ(indices.Entry(1), 9);

    CNoteHistory notes;
    for (int letter = 0; letter < 7; ++letter)
        ASSERT_TRUE(notes.Add(noteDetail(letter, 0, 60)));
    notes.setMax(3);
    // Adding C# trims the seven naturals down to A, B and C#, so C natural, the first one added,
    // is gone and can be added again.
    EXPECT_TRUE(notes.Add(noteDetail(0, 1, 61)));
    ASSERT_EQ(notes.Count(), 3);
    EXPECT_TRUE(notes.Add(noteDetail(0, 0, 60)));
}
