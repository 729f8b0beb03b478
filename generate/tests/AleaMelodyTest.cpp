/*
 * Tests the random melody generator under a fixed seed: the note-on and note-off steps it writes
 * into a sequence, that its notes come from the scale given, how minor melodies have their raised
 * degrees placed and resolved, and how chromatic notes are respelled. Fixture tests build note
 * lists by hand with noteOf and listOf and compare their spellings. ShapeMinor keeps a Toggle
 * state between calls that chooses whether the tonic goes at the start or at the end, so fixture
 * cases set that state with a warm-up call before the call they check.
 */
#include "generate/CAleaMelody.h"
#include "generate/tests/SeededTest.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

// A rejected set of scale arguments fails the test without stopping it, and the scale is returned
// anyway.
CScale scaleOf(int id, int letter, int accidental, int octave)
{
    CScale scale;
    EXPECT_TRUE(scale.Value(id, letter, accidental, octave));
    return scale;
}

// Letter 0 to 6 for C to B, accidental in semitones and octave, matching what Spelled prints.
CNote noteOf(int letter, int accidental, int octave)
{
    CNote note;
    note.Value(letter, accidental, octave);
    return note;
}

// Wraps a copy of each note in a shared pointer, the list type that ShapeMinor and
// RespellChromatic change in place.
CAleaMelody::NoteList listOf(const std::vector<CNote>& notes)
{
    CAleaMelody::NoteList list;
    for (const CNote& n : notes)
        list.append(std::make_shared<CNote>(n));
    return list;
}

std::vector<std::string> spelled(const CAleaMelody::NoteList& list)
{
    std::vector<std::string> out;
    for (const auto& n : list)
        out.push_back(Spelled(*n));
    return out;
}

std::vector<std::string> spelled(const QList<CNote>& list)
{
    std::vector<std::string> out;
    for (const CNote& n : list)
        out.push_back(Spelled(n));
    return out;
}

} // namespace

using AleaMelodyTest = SeededTest;

TEST_F(AleaMelodyTest, SequencePlaysEachNoteForHalfTheTempo)
{
    struct Case {
        int notes;
        int tempo;
        int duration;
    };
    // Duration is half the tempo under integer division, for example 501 / 2 = 250.
    for (const Case& c : {Case{4, 1000, 500}, Case{3, 501, 250}, Case{1, 60, 30}}) {
        CAleaMelody alea;
        CSequence seq;
        seq.AddStep(5); // replaced, not appended to
        const QList<CNote> melody = alea.Melody(scaleOf(1, 0, 0, 5), c.notes, c.tempo, seq);
        ASSERT_EQ(melody.size(), c.notes);
        // A melody of n notes takes n + 1 steps, numbered from 1, and the extra last step only
        // silences the final note.
        ASSERT_EQ(seq.SeqSteps(), c.notes + 1);
        for (int i = 1; i <= c.notes; ++i) {
            const CSeqStep& step = seq.SeqStep(i);
            EXPECT_EQ(step.Duration(), c.duration);
            // The first step holds only its note-on, while each later step first turns off the
            // previous note and then turns on its own, so the note-on is always the last event.
            ASSERT_EQ(step.SeqEvents(), i == 1 ? 1 : 2);
            const CSeqEvent& on = step.SeqEvent(step.SeqEvents());
            EXPECT_EQ(on.EventType(), CSeqEvent::kNoteOn);
            EXPECT_EQ(on.Note(), melody[i - 1]);
            if (i > 1) {
                EXPECT_EQ(step.SeqEvent(1).EventType(), CSeqEvent::kNoteOff);
                EXPECT_EQ(step.SeqEvent(1).Note().MIDIVal(), melody[i - 2].MIDIVal());
            }
        }
        // The closing step has zero duration and a single note-off for the last melody note.
        const CSeqStep& last = seq.SeqStep(c.notes + 1);
        EXPECT_EQ(last.Duration(), 0);
        ASSERT_EQ(last.SeqEvents(), 1);
        EXPECT_EQ(last.SeqEvent(1).EventType(), CSeqEvent::kNoteOff);
        EXPECT_EQ(last.SeqEvent(1).Note().MIDIVal(), melody.last().MIDIVal());
    }
}

TEST_F(AleaMelodyTest, NotesComeFromTheScale)
{
    CAleaMelody alea;
    const CScale scale = scaleOf(1, 4, 0, 5); // G major
    std::set<std::string> scaleNotes;
    // Scale notes are numbered from 1 to Notes().
    for (int i = 1; i <= scale.Notes(); ++i)
        scaleNotes.insert(Spelled(*scale.Note(i)));
    CSequence seq;
    std::set<std::string> seen;
    // Fifty eight-note melodies give every scale note a chance to appear, and the two sets must
    // then be equal, not merely one contained in the other.
    for (int i = 0; i < 50; ++i) {
        for (const CNote& note : alea.Melody(scale, 8, 500, seq)) {
            EXPECT_TRUE(scaleNotes.count(Spelled(note))) << Spelled(note);
            EXPECT_EQ(note.Volume(), 60);
            seen.insert(Spelled(note));
        }
    }
    EXPECT_EQ(seen, scaleNotes);
}

TEST_F(AleaMelodyTest, MinorRaisedDegreesResolveUpwards)
{
    struct Case {
        int scaleId;
        int raised;     // MIDI of the raised degree above the tonic A4 (57)
        int resolution; // MIDI it must move to
    };
    // Both scales must resolve the degree at 68 up to 69, and scale 4 must also carry 66 up to 68,
    // so its raised sixth leads into the raised seventh.
    const Case cases[] = {{3, 68, 69}, {4, 68, 69}, {4, 66, 68}};
    for (const Case& c : cases) {
        CAleaMelody alea;
        const CScale scale = scaleOf(c.scaleId, 5, 0, 4);
        CSequence seq;
        int checked = 0;
        for (int run = 0; run < 100; ++run) {
            const QList<CNote> melody = alea.Melody(scale, 10, 500, seq);
            // The bound skips the last note, which has nothing after it to resolve to.
            for (int i = 0; i + 1 < melody.size(); ++i) {
                if (melody[i].MIDIVal() != c.raised)
                    continue;
                ++checked;
                EXPECT_EQ(melody[i + 1].MIDIVal(), c.resolution) << c.scaleId;
            }
        }
        // More than 20 checks across 100 melodies shows the raised degrees really occur, so the
        // expectation is not met vacuously.
        EXPECT_GT(checked, 20) << c.scaleId;
    }
}

TEST_F(AleaMelodyTest, MinorShapingOnFixtures)
{
    struct Case {
        const char* what;
        std::vector<CNote> melody;
        bool toggle;
        std::vector<std::string> expected;
    };
    // The tonic passed to every ShapeMinor call.
    const CNote a4 = noteOf(5, 0, 4);
    // A G#4 already present pulls the next note to A4, and an F#5 pulls the next two notes to G#5
    // and A5. Otherwise a three-note melody gets an A in its first or last slot depending on
    // Toggle, leaving the note as it is when the slot already holds an A. A six-note melody gets
    // G#4 and A4 in its first or last two slots.
    const Case cases[] = {
        {"leading tone resolves",
         {noteOf(4, 1, 4), noteOf(2, 0, 4), noteOf(1, 0, 4)},
         false,
         {"G#4", "A4", "D4"}},
        {"raised sixth climbs",
         {noteOf(3, 1, 5), noteOf(1, 0, 4), noteOf(2, 0, 4), noteOf(0, 0, 5)},
         false,
         {"F#5", "G#5", "A5", "C5"}},
        {"short, tonic placed first",
         {noteOf(2, 0, 4), noteOf(1, 0, 4), noteOf(2, 0, 4)},
         false,
         {"A4", "D4", "E4"}},
        {"short, tonic placed last",
         {noteOf(2, 0, 4), noteOf(1, 0, 4), noteOf(2, 0, 4)},
         true,
         {"E4", "D4", "A4"}},
        {"short, tonic already there",
         {noteOf(5, 0, 5), noteOf(1, 0, 4), noteOf(2, 0, 4)},
         false,
         {"A5", "D4", "E4"}},
        {"long, starts leading tone and tonic",
         {noteOf(2, 0, 4), noteOf(1, 0, 4), noteOf(2, 0, 4), noteOf(0, 0, 5), noteOf(1, 0, 5),
          noteOf(6, 0, 4)},
         false,
         {"G#4", "A4", "E4", "C5", "D5", "B4"}},
        {"long, ends leading tone and tonic",
         {noteOf(2, 0, 4), noteOf(1, 0, 4), noteOf(2, 0, 4), noteOf(0, 0, 5), noteOf(1, 0, 5),
          noteOf(6, 0, 4)},
         true,
         {"E4", "D4", "E4", "C5", "G#4", "A4"}},
    };
    for (const Case& c : cases) {
        CAleaMelody alea;
        // One call on a throwaway melody with nothing to resolve flips Toggle from false to true.
        if (c.toggle) {
            auto warmUp = listOf({noteOf(1, 0, 4)});
            alea.ShapeMinor(warmUp, a4);
        }
        ASSERT_EQ(alea.Toggle(), c.toggle);
        auto melody = listOf(c.melody);
        alea.ShapeMinor(melody, a4);
        EXPECT_EQ(spelled(melody), c.expected) << c.what;
        // Cases whose names mention resolving or climbing must leave Toggle as it was, and every
        // other case flips it, which is what makes the placement alternate from one melody to the
        // next.
        const bool resolved = std::string(c.what).find("resol") != std::string::npos ||
                              std::string(c.what).find("climb") != std::string::npos;
        EXPECT_EQ(alea.Toggle(), resolved ? c.toggle : !c.toggle) << c.what;
    }
}

TEST_F(AleaMelodyTest, NaturalMinorRunAlternatesStartAndEnd)
{
    CAleaMelody alea;
    const CScale scale = scaleOf(2, 5, 0, 4);
    CSequence seq;
    for (int run = 0; run < 4; ++run) {
        const auto melody = spelled(alea.Melody(scale, 8, 500, seq));
        const std::vector<std::string> pair{"G#4", "A4"};
        const auto first = std::vector<std::string>(melody.begin(), melody.begin() + 2);
        const auto last = std::vector<std::string>(melody.end() - 2, melody.end());
        // Toggle persists across Melody calls on one object and starts false, so run 0 opens with
        // G#4 A4, run 1 ends with it, and so on.
        EXPECT_EQ(run % 2 == 0 ? first : last, pair) << run;
    }
}

TEST_F(AleaMelodyTest, ChromaticRespellingOnFixtures)
{
    struct Case {
        std::vector<CNote> melody;
        std::vector<std::string> expected;
    };
    // Pitches never change, only spellings. A rise into a natural is spelled with a sharp (C#5 to
    // D5) and a fall into a natural with a flat (Db5 to C5). Bb between A and B becomes A#, and E#
    // then F# become F then Gb. Steps that need no change keep their spelling.
    const Case cases[] = {
        {{noteOf(0, 0, 5), noteOf(0, 1, 5), noteOf(1, 0, 5)}, {"C5", "C#5", "D5"}},
        {{noteOf(1, 0, 5), noteOf(0, 1, 5), noteOf(0, 0, 5)}, {"D5", "Db5", "C5"}},
        {{noteOf(5, 0, 4), noteOf(6, -1, 4), noteOf(6, 0, 4)}, {"A4", "A#4", "B4"}},
        {{noteOf(2, 1, 5), noteOf(3, 1, 5)}, {"F5", "Gb5"}},
        {{noteOf(0, 0, 5), noteOf(2, 0, 5), noteOf(3, 1, 5)}, {"C5", "E5", "F#5"}},
        {{noteOf(4, 0, 5), noteOf(3, 1, 5), noteOf(4, 0, 5)}, {"G5", "F#5", "G5"}},
    };
    for (const Case& c : cases) {
        auto melody = listOf(c.melody);
        CAleaMelody::RespellChromatic(melody);
        EXPECT_EQ(spelled(melody), c.expected);
    }
}

TEST_F(AleaMelodyTest, ChromaticRespellingKeepsPitchesAndSpellsRisingStepsWithSharps)
{
    // Notes are drawn at random from scale 23 on C5, and every respelled note must keep the MIDI
    // value it was drawn with.
    const CScale scale = scaleOf(23, 0, 0, 5);
    int risingIntoNatural = 0;
    for (int run = 0; run < 200; ++run) {
        std::vector<CNote> drawn;
        for (int i = 0; i < 8; ++i)
            drawn.push_back(*scale.Note(CRandomSource::Between(scale.Notes())));
        auto melody = listOf(drawn);
        CAleaMelody::RespellChromatic(melody);
        for (int i = 0; i < melody.size(); ++i) {
            EXPECT_EQ(melody[i]->MIDIVal(), drawn[size_t(i)].MIDIVal());
        }
        const CNote& last = *melody.last();
        const CNote& before = *melody[melody.size() - 2];
        // When the melody ends by rising one semitone onto a natural, the note before it must not
        // be spelled with a flat, so C#5 to D5 passes while Db5 to D5 fails.
        if (last.MIDIVal() - before.MIDIVal() == 1 && last.Accidental() == 0) {
            ++risingIntoNatural;
            EXPECT_NE(before.Accidental(), -1) << Spelled(before) << " " << Spelled(last);
        }
    }
    // More than three such endings in 200 runs keeps this check from passing vacuously.
    EXPECT_GT(risingIntoNatural, 3);
}
