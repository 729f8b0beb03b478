#include "exercises/protocol/CChordNoteJudge.h"

#include <gtest/gtest.h>

namespace {

CNote note(int letter, int accidental, int octave = 5)
{
    CNote n;
    n.Value(letter, accidental, octave);
    return n;
}

} // namespace

TEST(ChordNoteJudge, NotesAreFoundByLetterAndAccidentalInAnyOrderAndOctave)
{
    // A flat, C, E flat, F sharp: a German sixth.
    CChordNoteJudge judge;
    judge.Start({note(5, -1), note(0, 0, 6), note(2, -1, 6), note(3, 1, 6)});
    const struct {
        CNote entered;
        int found;
    } steps[] = {
        {note(3, 1, 2), 4},   // F sharp, far below
        {note(4, -1), 0},     // G flat: the same key, another spelling
        {note(3, 1, 8), 0},   // F sharp again: already found
        {note(0, 0, 9), 2},   // C
        {note(5, -1, 0), 1},  // A flat
        {note(2, 0), 0},      // E natural
    };
    for (const auto& s : steps)
        EXPECT_EQ(judge.Take(s.entered), s.found);
    EXPECT_FALSE(judge.AllKnown());
    EXPECT_EQ(judge.Shown().size(), 3);
    EXPECT_EQ(judge.Shown().at(2), note(3, 1, 6)) << "found notes keep their own octave";
    EXPECT_EQ(judge.Take(note(2, -1, 1)), 3);
    EXPECT_TRUE(judge.AllKnown());
    EXPECT_TRUE(judge.Known(1) && judge.Known(4));
    EXPECT_FALSE(judge.Known(5));
}

TEST(ChordNoteJudge, ARepeatedPitchInTheChordIsFoundOnceForEachTime)
{
    CChordNoteJudge judge;
    judge.Start({note(0, 0), note(4, 0), note(0, 0, 6)});
    EXPECT_EQ(judge.Take(note(0, 0, 3)), 1);
    EXPECT_EQ(judge.Take(note(0, 0, 3)), 3);
    EXPECT_EQ(judge.Take(note(0, 0, 3)), 0);
    EXPECT_EQ(judge.Shown(true).size(), 3);
    EXPECT_EQ(judge.Shown().size(), 2);
    judge.Start({note(1, 0)});
    EXPECT_FALSE(judge.Known(1)) << "a new chord starts unknown";
}
