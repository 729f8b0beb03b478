/*
 * Draws chord ear training questions, places them in a register chosen by clef, and turns a chord
 * into a playback sequence. Next keeps drawing from the generator until the chord differs from the
 * previous question by sound, then respells it and fits it to the generator's current MIDI bounds.
 * For that reason UseRegister has to run before Next for a clef to take effect. Sequence builds
 * optional arpeggio steps, then one sounding step, then a zero-length step that releases the
 * notes.
 */
#include "exercises/chords/ChordEarQuestion.h"

#include "exercises/chords/CChordEarRecord.h"
#include "generate/CAleaChord.h"
#include "midi/sequence/CSequence.h"
#include "theory/CChord.h"
#include "theory/CNote.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kAugmentedTriad = 3;
constexpr int kDiminishedSeventh = 8;
constexpr int kArpeggioStepMs = 100;
// Draws before a repeated sound is accepted: only a selection of one such chord in a narrow
// register would need more.
constexpr int kMaxDraws = 50;
// The accidental rule passed to the generator on every draw.
constexpr qint32 kAnyAccidental = 2;

// Clefs 1..7: treble, bass, alto, tenor, soprano, mezzo-soprano, baritone.
constexpr std::array<ChordRange, 7> kRegisters{{
    {56, 84}, {36, 64}, {50, 74}, {43, 71}, {53, 81}, {50, 78}, {39, 68},
}};

int lowestKey(const CChord& chord)
{
    const QList<int> keys = ChordEarQuestion::MIDIVals(chord);
    // A chord without notes gives 0, so two empty chords have the same lowest key.
    return keys.isEmpty() ? 0 : *std::min_element(keys.begin(), keys.end());
}

} // namespace

namespace ChordEarQuestion {

std::optional<ChordRange> RegisterForClef(int clef)
{
    if (clef < 1 || clef > int(kRegisters.size()))
        return std::nullopt;
    return kRegisters[clef - 1];
}

void UseRegister(CAleaChord& generator, int clef)
{
    if (const auto range = RegisterForClef(clef)) {
        // The maximum is only accepted above the minimum, which may still be the old one.
        generator.setMinMIDIVal(1);
        generator.setMaxMIDIVal(range->max);
        generator.setMinMIDIVal(range->min);
    }
}

bool SoundsLikePrevious(const CChord& next, const CChord& previous)
{
    const bool sameInEveryInversion =
        next.ID() == kAugmentedTriad || next.ID() == kDiminishedSeventh;
    return sameInEveryInversion && next.ID() == previous.ID() &&
           lowestKey(next) == lowestKey(previous);
}

CChord Next(CAleaChord& generator, const CChordEarRecord& options, const CChord* previous)
{
    CChord chord;
    // When all kMaxDraws draws repeat the previous sound, the last draw is kept anyway.
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        chord = generator.Chord(options.Chords(), options.Inversions(), kAnyAccidental);
        if (!previous || !SoundsLikePrevious(chord, *previous))
            break;
    }
    chord.SimplifySpelling();
    // Respelling comes first, and the respelled notes are then fitted between the generator's
    // bounds.
    chord.Range(generator.MinMIDIVal(), generator.MaxMIDIVal());
    return chord;
}

QList<int> MIDIVals(const CChord& chord)
{
    QList<int> keys;
    // Note positions are 1-based: position 1 is the first note.
    for (int position = 1; position <= chord.Notes(); ++position)
        keys << chord.Note(position)->MIDIVal();
    return keys;
}

std::shared_ptr<CSequence> Sequence(const CChord& chord, const QList<bool>& marked,
                                    bool arpeggio, int tempo, int volume, int channel)
{
    auto seq = std::make_shared<CSequence>();
    const int count = chord.Notes();
    const auto on = [&](CSeqStep& step, int i) {
        const CNote& n = *chord.Note(i + 1);
        // marked.value(i) gives false when marked is shorter than the chord, so an unmarked key
        // needs no entry.
        step.AddNoteOn(n.Note(), n.Accidental(), n.Octave(), volume, channel, marked.value(i));
    };
    if (arpeggio)
        for (int i = 0; i + 1 < count; ++i)
            on(seq->AddStep(kArpeggioStepMs), i);
    CSeqStep& sounding = seq->AddStep(tempo);
    // An arpeggio has already started every note but the last, so only that one is left to start
    // here.
    for (int i = arpeggio ? count - 1 : 0; i < count; ++i)
        on(sounding, i);
    // A zero-length final step releases every note, including those started in the arpeggio steps.
    CSeqStep& silence = seq->AddStep(0);
    for (int i = 0; i < count; ++i) {
        const CNote& n = *chord.Note(i + 1);
        silence.AddNoteOff(n.Note(), n.Accidental(), n.Octave(), channel, marked.value(i));
    }
    return seq;
}

} // namespace ChordEarQuestion
