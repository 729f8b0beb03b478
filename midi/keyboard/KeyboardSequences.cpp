/*
 * Builds the step lists of the keyboard window's interval, chord and scale playbacks from theory
 * objects. The helpers copy each note with the given volume and channel and append note-on or
 * note-off events to a step, whose duration is how long it lasts before the next one starts. Every
 * sequence ends with a zero-duration step that releases whatever is still sounding.
 */
#include "midi/keyboard/KeyboardSequences.h"

#include "theory/CChord.h"
#include "theory/CInterval.h"
#include "theory/CScale.h"

#include <vector>

namespace KeyboardSequences {

namespace {

constexpr int kIntervalStepMs = 1000;
constexpr int kArpeggioStepMs = 500;
constexpr int kChordRestMs = 250;
constexpr int kBlockChordMs = 1000;

// The notes to play, as copies: the sequence must not share the caller's notes.
struct Voice {
    CNote note;
    bool show = true;
};

CNote played(const CNote& source, int volume, int channel)
{
    CNote note = source;
    note.setVolume(volume);
    note.setChannel(channel);
    return note;
}

void noteOn(CSeqStep& step, const Voice& voice)
{
    CSeqEvent event;
    event.setNoteOn(voice.note);
    event.setShow(voice.show);
    step.AddEvent(event);
}

// A note-off carries velocity 0, as the step's own note-off builders make it.
void noteOff(CSeqStep& step, const Voice& voice)
{
    // The note is a copy; the caller's voice keeps its velocity for later note-ons.
    CNote note = voice.note;
    note.setVolume(0);
    CSeqEvent event;
    event.setNoteOff(note);
    event.setShow(voice.show);
    step.AddEvent(event);
}

template <class Source> std::vector<Voice> voices(const Source& source, int volume, int channel)
{
    std::vector<Voice> out;
    for (int k = 1; k <= source.Notes(); ++k)
        out.push_back({played(*source.Note(k), volume, channel), true});
    return out;
}

} // namespace

std::shared_ptr<CSequence> IntervalSequence(const CInterval* interval, int volume, int channel)
{
    if (!interval || !interval->Valid() || !interval->Note1() || !interval->Note2())
        return nullptr;
    // show takes its default true: every note of an interval is drawn.
    const Voice first{played(*interval->Note1(), volume, channel)};
    const Voice second{played(*interval->Note2(), volume, channel)};
    auto seq = std::make_shared<CSequence>();
    noteOn(seq->AddStep(kIntervalStepMs), first);
    // The second step releases the first note and sounds the second, played melodically.
    CSeqStep& melodic = seq->AddStep(kIntervalStepMs);
    noteOff(melodic, first);
    noteOn(melodic, second);
    CSeqStep& harmonic = seq->AddStep(kIntervalStepMs);
    // The second note is released before both notes sound together.
    noteOff(harmonic, second);
    noteOn(harmonic, first);
    noteOn(harmonic, second);
    // Zero duration: the player reaches this step right after the last 1000 ms and releases both
    // notes.
    CSeqStep& last = seq->AddStep(0);
    noteOff(last, first);
    noteOff(last, second);
    return seq;
}

std::shared_ptr<CSequence> ChordSequence(const CChord* chord, int volume, int channel)
{
    if (!chord || chord->Notes() == 0)
        return nullptr;
    const std::vector<Voice> notes = voices(*chord, volume, channel);
    auto seq = std::make_shared<CSequence>();
    // One step per note, and each note keeps sounding; a three-note chord gives steps of 500, 500,
    // 500, 250, 1000 and 0 ms.
    for (const Voice& v : notes)
        noteOn(seq->AddStep(kArpeggioStepMs), v);
    CSeqStep& rest = seq->AddStep(kChordRestMs);
    CSeqStep& block = seq->AddStep(kBlockChordMs);
    CSeqStep& last = seq->AddStep(0);
    for (const Voice& v : notes) {
        noteOff(rest, v);
        noteOn(block, v);
        noteOff(last, v);
    }
    return seq;
}

std::shared_ptr<CSequence> ScaleSequence(const CScale* scale, int lShow, int lSpeed, int volume,
                                         int channel)
{
    if (!scale || scale->Notes() == 0)
        return nullptr;
    std::vector<Voice> notes = voices(*scale, volume, channel);
    const int n = int(notes.size());
    // Index 0 is note 1; a note-off is shown exactly when the note-on it ends was.
    for (int k = 0; k < n; ++k)
        notes[k].show = k == 0 ? lShow != kShowNone : lShow == kShowAll;
    auto seq = std::make_shared<CSequence>();
    for (int k = 0; k < n; ++k) {
        CSeqStep& step = seq->AddStep(lSpeed);
        if (k > 0)
            noteOff(step, notes[k - 1]);
        noteOn(step, notes[k]);
    }
    // For example, C to the C an octave up ends where it started in pitch, so the top step is held
    // twice as long and released.
    if (notes.front().note.MIDIVal() == notes.back().note.MIDIVal()) {
        seq->SeqStep(n).setDuration(2 * lSpeed);
        noteOff(seq->AddStep(0), notes.back());
        return seq;
    }
    // Worked case: C D E gives up steps C, D, E, then D for lSpeed and C for 2 * lSpeed, each
    // releasing the note above, then the final release of C.
    for (int k = n - 2; k >= 0; --k) {
        CSeqStep& step = seq->AddStep(k == 0 ? 2 * lSpeed : lSpeed);
        noteOff(step, notes[k + 1]);
        Voice down = notes[k];
        // On the way down only kShowAll draws, so with kShowFirst the first note is not drawn a
        // second time.
        down.show = lShow == kShowAll;
        noteOn(step, down);
    }
    Voice first = notes.front();
    // Its show matches the note-on it ends, the downward one above.
    first.show = lShow == kShowAll;
    noteOff(seq->AddStep(0), first);
    return seq;
}

} // namespace KeyboardSequences
