/*
 * Checks which built-in number each label and scale type picks. It also checks that the sequence
 * returned for a chord is that built-in sequence with every key shifted by the chord's first note
 * minus 60. Every event must still be on channel 0, shown, and every note-on at velocity 60.
 */
#include "midi/sounds/ChordInContext.h"

#include "midi/sounds/BuiltInSequence.h"
#include "theory/CChord.h"

#include "SeqListing.h"

#include <gtest/gtest.h>

namespace {

constexpr int kMajorTriad = 1;

CChord triadOn(int letter, int accidental, int octave)
{
    CChord chord;
    chord.Value(kMajorTriad, letter, accidental, octave);
    return chord;
}

// Every key of the sequence moved by the same amount, in the same places.
void expectShifted(const CSequence& played, int number, int semitones)
{
    // The expected listing comes from the unshifted built-in sequence, with durations kept and
    // each key moved by the given semitones. Any event that is not a note-on is written as a
    // release.
    CSequence expected = *BuiltInSequence(number);
    std::vector<std::string> shifted;
    for (int s = 1; s <= expected.SeqSteps(); ++s) {
        const CSeqStep& step = expected.SeqStep(s);
        std::string line = std::to_string(step.Duration());
        for (int e = 1; e <= step.SeqEvents(); ++e) {
            const CSeqEvent& event = step.SeqEvent(e);
            line += (event.EventType() == CSeqEvent::kNoteOn ? " +" : " -") +
                    std::to_string(event.Note().MIDIVal() + semitones);
        }
        shifted.push_back(line);
    }
    EXPECT_EQ(listing(played), shifted) << number << " by " << semitones;
}

} // namespace

TEST(ChordInContextTest, LabelAndScaleTypeChooseTheSequence)
{
    struct Case {
        int label;
        int scaleType;
        int number;
    };
    for (const Case& c :
         {Case{1011, 1, 2000}, Case{1011, 2, 2001}, Case{1072, 1, 2002}, Case{1072, 3, 2003},
          Case{1054, 1, 2004}, Case{1054, 4, 2005}, Case{1068, 1, 2006}, Case{1068, 2, 2007},
          Case{1068, 0, 2007}, Case{1131, 1, 0}, Case{1159, 2, 0}, Case{0, 1, 0}}) {
        EXPECT_EQ(ChordInContextNumber(c.label, c.scaleType), c.number)
            << c.label << " " << c.scaleType;
    }
}

TEST(ChordInContextTest, SequenceMovesToTheChordsFirstNote)
{
    struct Case {
        int label;
        int scaleType;
        CChord chord;
        int number;
        int firstNoteOn;
    };
    // A chord starting on 58 shifts every key by -2, and one starting on 73 shifts by +13.
    const std::vector<Case> cases{
        {1072, 1, triadOn(1, 0, 5), 2002, 62}, // D5: two semitones up
        {1072, 2, triadOn(1, 0, 5), 2003, 62},
        {1011, 1, triadOn(0, 0, 5), 2000, 60}, // middle C: unmoved
        {1054, 2, triadOn(6, -1, 4), 2005, 58},
        {1068, 1, triadOn(4, 0, 5), 2006, 67},
        {1068, 3, triadOn(0, 1, 6), 2007, 73},
    };
    for (const Case& c : cases) {
        const std::optional<CSequence> seq = ChordInContextSequence(c.label, c.scaleType, c.chord);
        ASSERT_TRUE(seq.has_value()) << c.label;
        EXPECT_EQ(seq->SeqStep(1).SeqEvent(1).Note().MIDIVal(), c.firstNoteOn) << c.label;
        expectShifted(*seq, c.number, c.firstNoteOn - 60);
        expectEventsAll(*seq, 0, 60, true, std::to_string(c.number));
    }
}

TEST(ChordInContextTest, FirstNoteOfAnInvertedChordSetsTheKey)
{
    CChord italian;
    ASSERT_TRUE(italian.Value(13, 3, 1, 5, 2)); // on F sharp, first inversion
    // The shift is read from the note the chord lists first, whatever its inversion.
    const int first = italian.Note(1)->MIDIVal();
    const std::optional<CSequence> seq = ChordInContextSequence(1072, 1, italian);
    ASSERT_TRUE(seq.has_value());
    expectShifted(*seq, 2002, first - 60);
}

TEST(ChordInContextTest, OtherLabelsGiveNoSequence)
{
    // Labels other than the four context labels yield no sequence, even for a chord with notes.
    for (int label : {1131, 1122, 1645, 1000, -1})
        EXPECT_FALSE(ChordInContextSequence(label, 1, triadOn(1, 0, 5)).has_value()) << label;
}
