/*
 * Tests for CSeqEvent, CSeqStep and CSequence, using 1-based step and event indices throughout.
 * They cover how events are typed and spelled, how steps hold events and sequences hold steps, and
 * how tempo, transpose, channel and volume changes reach every step. Bad indices and out-of-range
 * durations are expected to throw CError with a SequenceError number, and the tests also check
 * what state is left after such a throw.
 */
#include "base/CError.h"
#include "midi/sequence/CSequence.h"
#include "midi/sequence/SequenceError.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Returns the CError the call throws, or nullopt if it returns normally; exceptions of other types
// pass through to the test.
std::optional<CError> errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CError& error) {
        return error;
    }
    return std::nullopt;
}

// Volume 60 and channel 0 unless given; the tests expect noteOf(1, 0, 5) to give key 62 and
// noteOf(3, 0, 5) key 65.
CNote noteOf(int letter, int accidental, int octave, int volume = 60, int channel = 0)
{
    CNote note;
    note.Value(letter, accidental, octave, volume, channel);
    return note;
}

// Steps are numbered from 1, so an empty sequence yields an empty vector.
std::vector<int> durations(const CSequence& seq)
{
    std::vector<int> result;
    for (int i = 1; i <= seq.SeqSteps(); ++i)
        result.push_back(seq.SeqStep(i).Duration());
    return result;
}

} // namespace

TEST(SeqEventTest, NewEventIsNoneAndShown)
{
    const CSeqEvent event;
    EXPECT_EQ(event.EventType(), CSeqEvent::kNone);
    EXPECT_TRUE(event.Show());
}

TEST(SeqEventTest, ProgramClampsAndMakesProgramChange)
{
    struct Case {
        int set;
        int stored;
    };
    // Programs are expected to be clamped into 0..127: 200 and 128 become 127, and -5 becomes 0.
    // setProgram also turns a note-on into a program change.
    for (const Case& c : {Case{200, 127}, Case{-5, 0}, Case{128, 127}, Case{0, 0}, Case{42, 42}}) {
        CSeqEvent event;
        event.setNoteOn(noteOf(0, 0, 5));
        event.setProgram(c.set);
        EXPECT_EQ(event.Program(), c.stored) << c.set;
        EXPECT_EQ(event.EventType(), CSeqEvent::kProgramChange) << c.set;
    }
}

TEST(SeqEventTest, NoteSettersSetTypeOnlyForOnAndOff)
{
    CSeqEvent event;
    event.setProgram(5);
    // setNote replaces the note but keeps the event type, while setNoteOn and setNoteOff set both.
    event.setNote(noteOf(1, 0, 5));
    EXPECT_EQ(event.EventType(), CSeqEvent::kProgramChange);
    EXPECT_EQ(event.Note().MIDIVal(), 62);
    event.setNoteOn(noteOf(2, 0, 5));
    EXPECT_EQ(event.EventType(), CSeqEvent::kNoteOn);
    event.setNoteOff(noteOf(3, 0, 5));
    EXPECT_EQ(event.EventType(), CSeqEvent::kNoteOff);
    EXPECT_EQ(event.Note().MIDIVal(), 65);
}

TEST(SeqStepTest, AddFormsBuildTheirNotes)
{
    CSeqStep step(100);
    step.AddNoteOn(3, 1, 5, 90, 4, false);
    step.AddNoteOff(3, 1, 5, 4);
    step.AddNoteOnMIDIVal(61, 70, 2);
    step.AddNoteOffMIDIVal(61, 2, false);

    struct Expect {
        int type, letter, accidental, midi, volume, channel;
        bool show;
    };
    // The letter-form note-off is expected to carry volume 0, while the key-number note-off keeps
    // 60. Both key-number forms spell 61 as letter 0 with accidental 1.
    const Expect expected[] = {
        {CSeqEvent::kNoteOn, 3, 1, 66, 90, 4, false},
        {CSeqEvent::kNoteOff, 3, 1, 66, 0, 4, true},
        {CSeqEvent::kNoteOn, 0, 1, 61, 70, 2, true},
        {CSeqEvent::kNoteOff, 0, 1, 61, 60, 2, false},
    };
    ASSERT_EQ(step.SeqEvents(), 4);
    for (int i = 0; i < 4; ++i) {
        const CSeqEvent& event = step.SeqEvent(i + 1);
        const Expect& e = expected[i];
        EXPECT_EQ(event.EventType(), e.type) << i;
        EXPECT_EQ(event.Note().Note(), e.letter) << i;
        EXPECT_EQ(event.Note().Accidental(), e.accidental) << i;
        EXPECT_EQ(event.Note().MIDIVal(), e.midi) << i;
        EXPECT_EQ(event.Note().Volume(), e.volume) << i;
        EXPECT_EQ(event.Note().Channel(), e.channel) << i;
        EXPECT_EQ(event.Show(), e.show) << i;
    }
}

TEST(SeqStepTest, InsertGoesBeforeTheNamedEvent)
{
    CSeqStep step;
    step.AddNoteOnMIDIVal(60, 60, 0);
    step.AddNoteOnMIDIVal(64, 60, 0);
    // Inserts go before the named event: [60, 64] becomes [60, 67, 64], then [62, 60, 67, 64].
    step.InsertNoteOn(2, 4, 0, 5, 60, 0);
    step.InsertNoteOff(1, 1, 0, 5, 0);
    ASSERT_EQ(step.SeqEvents(), 4);
    const int midis[] = {62, 60, 67, 64};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(step.SeqEvent(i + 1).Note().MIDIVal(), midis[i]) << i;
    EXPECT_EQ(step.SeqEvent(1).EventType(), CSeqEvent::kNoteOff);
    step.RemoveEvent(1);
    EXPECT_EQ(step.SeqEvents(), 3);
    EXPECT_EQ(step.SeqEvent(1).Note().MIDIVal(), 60);
}

TEST(SeqStepTest, VolumeTouchesNoteOnsOnlyAndChannelBoth)
{
    CSeqStep step;
    step.AddNoteOn(0, 0, 5, 60, 0);
    step.AddNoteOff(2, 0, 5, 0);
    CSeqEvent program;
    program.setProgram(10);
    step.AddEvent(program);
    // setVolume is expected to skip note-offs, which stay at volume 0. setChannel reaches both
    // note events, and the program-change event stays equal to the one added.
    step.setVolume(100);
    step.setChannel(9);
    EXPECT_EQ(step.SeqEvent(1).Note().Volume(), 100);
    EXPECT_EQ(step.SeqEvent(2).Note().Volume(), 0);
    EXPECT_EQ(step.SeqEvent(1).Note().Channel(), 9);
    EXPECT_EQ(step.SeqEvent(2).Note().Channel(), 9);
    EXPECT_EQ(step.SeqEvent(3), program);
}

TEST(SequenceTest, StepCollectionOperations)
{
    CSequence seq;
    seq.AddStep(10);
    // The test relies on this reference still naming the 30 ms step after two InsertStep calls, by
    // which point it is step 4.
    CSeqStep& last = seq.AddStep(30);
    // InsertStep puts the new step before the given index: [10, 30] becomes [10, 20, 30], then [5,
    // 10, 20, 30].
    seq.InsertStep(20, 2);
    seq.InsertStep(5, 1);
    last.AddNoteOnMIDIVal(60, 60, 0);
    EXPECT_EQ(durations(seq), (std::vector<int>{5, 10, 20, 30}));
    EXPECT_EQ(seq.SeqStep(4).SeqEvents(), 1);
    seq.RemoveStep(2);
    EXPECT_EQ(durations(seq), (std::vector<int>{5, 20, 30}));
}

TEST(SequenceTest, BadIndicesFailWithInvalidIndex)
{
    CSequence seq;
    CSeqStep& step = seq.AddStep(100);
    step.AddNoteOnMIDIVal(60, 60, 0);
    // With one step holding one event, these calls are expected to fail: index 0, negative
    // indices, indices past the end, and inserts at count + 1. So inserting cannot append.
    const std::function<void()> calls[] = {
        [&] { seq.SeqStep(0); },
        [&] { seq.SeqStep(2); },
        [&] { seq.RemoveStep(-1); },
        [&] { seq.RemoveStep(2); },
        [&] { seq.InsertStep(10, 2); },
        [&] { seq.InsertStep(10, 0); },
        [&] { step.SeqEvent(2); },
        [&] { step.RemoveEvent(0); },
        [&] { step.InsertNoteOn(2, 0, 0, 5, 60, 0); },
        [&] { step.InsertNoteOff(0, 0, 0, 5, 0); },
    };
    int i = 0;
    for (const auto& call : calls) {
        const auto error = errorOf(call);
        ASSERT_TRUE(error) << i;
        EXPECT_EQ(error->number(), SequenceError::kInvalidIndex) << i;
        ++i;
    }
    EXPECT_EQ(seq.SeqSteps(), 1);
    EXPECT_EQ(step.SeqEvents(), 1);
}

TEST(SequenceTest, ChangeTempoRoundsHalvesToEven)
{
    struct Case {
        std::vector<int> before;
        double factor;
        std::vector<int> after;
    };
    // Durations are scaled and rounded half to even: 2.5 gives 2, 3.5 gives 4, 1.5 gives 2 and
    // -3.5 gives -4.
    const Case cases[] = {
        {{1000, 500, 5}, 0.5, {500, 250, 2}},
        {{7, 5, 3}, 0.5, {4, 2, 2}},
        {{100, 0}, 1.5, {150, 0}},
        {{-7}, 0.5, {-4}},
    };
    for (const Case& c : cases) {
        CSequence seq;
        for (int d : c.before)
            seq.AddStep(d);
        seq.ChangeTempo(c.factor);
        EXPECT_EQ(durations(seq), c.after);
    }
}

TEST(SequenceTest, TempoOverflowKeepsStepsAlreadyChanged)
{
    CSequence seq;
    seq.AddStep(100);
    seq.AddStep(20000);
    seq.AddStep(300);
    // 20000 × 2 = 40000 exceeds 32767, so the throw comes at step 2. Step 1 has already become 200
    // and step 3 keeps 300.
    const auto error = errorOf([&] { seq.ChangeTempo(2.0); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), SequenceError::kOverflow);
    EXPECT_EQ(durations(seq), (std::vector<int>{200, 20000, 300}));

    // Durations must fit -32768..32767; one past either end fails for both SetTempo and AddStep.
    for (int value : {32768, -32769}) {
        const auto tempoError = errorOf([&] { seq.SetTempo(value); });
        ASSERT_TRUE(tempoError) << value;
        EXPECT_EQ(tempoError->number(), SequenceError::kOverflow);
        const auto addError = errorOf([&] { seq.AddStep(value); });
        ASSERT_TRUE(addError) << value;
        EXPECT_EQ(addError->number(), SequenceError::kOverflow);
    }
    seq.SetTempo(32767);
    EXPECT_EQ(durations(seq), (std::vector<int>{32767, 32767, 32767}));
}

TEST(SequenceTest, TransposeChannelVolumeReachEveryStep)
{
    CSequence seq;
    CSeqStep& first = seq.AddStep(100);
    first.AddNoteOn(0, 0, 5, 60, 0);
    CSeqEvent program;
    program.setProgram(33);
    first.AddEvent(program);
    CSeqStep& second = seq.AddStep(0);
    second.AddNoteOff(0, 0, 5, 0);

    // The note-off keeps volume 0 and the program change is left as added.
    seq.Transpose(-12);
    seq.setChannel(3);
    seq.setVolume(99);

    const CSeqEvent& on = seq.SeqStep(1).SeqEvent(1);
    const CSeqEvent& off = seq.SeqStep(2).SeqEvent(1);
    EXPECT_EQ(on.Note().MIDIVal(), 48);
    EXPECT_EQ(off.Note().MIDIVal(), 48);
    EXPECT_EQ(on.Note().Channel(), 3);
    EXPECT_EQ(off.Note().Channel(), 3);
    EXPECT_EQ(on.Note().Volume(), 99);
    EXPECT_EQ(off.Note().Volume(), 0);
    EXPECT_EQ(seq.SeqStep(1).SeqEvent(2), program);
}

TEST(SequenceTest, TransposeRespellsFromTheKeyNumber)
{
    CSeqEvent event;
    event.setNoteOn(noteOf(1, -1, 5)); // D flat
    // D flat 5 (61) moved up 2 becomes 63 and is respelled from that key number as letter 1 with
    // accidental 1.
    event.Transpose(2);
    EXPECT_EQ(event.Note().MIDIVal(), 63);
    EXPECT_EQ(event.Note().Note(), 1);
    EXPECT_EQ(event.Note().Accidental(), 1);
}

TEST(SequenceTest, CopiesAreDeep)
{
    CSequence seq;
    seq.AddStep(100).AddNoteOnMIDIVal(60, 60, 0);
    // Changes to the copy must not reach the original, and assignment makes the two equal again.
    CSequence copy = seq;
    copy.SeqStep(1).setDuration(7);
    copy.Transpose(1);
    EXPECT_EQ(seq.SeqStep(1).Duration(), 100);
    EXPECT_EQ(seq.SeqStep(1).SeqEvent(1).Note().MIDIVal(), 60);
    EXPECT_FALSE(copy == seq);
    copy = seq;
    EXPECT_TRUE(copy == seq);
}
