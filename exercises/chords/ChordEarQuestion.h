#pragma once

#include "exercises/chords/ChordRegister.h"

#include <QList>

#include <memory>
#include <optional>

class CAleaChord;
class CChord;
class CChordEarRecord;
class CSequence;

// Chord ear training's questions: the register a clef's chords are played in, the drawing of a
// chord, and its playback.
namespace ChordEarQuestion {

// The generator's register for a clef 1..7; none outside.
std::optional<ChordRange> RegisterForClef(int clef);
void UseRegister(CAleaChord& generator, int clef);

// An augmented triad or a diminished seventh sounds the same in every inversion: the same one
// on the same lowest key as the question before would be the same question.
bool SoundsLikePrevious(const CChord& next, const CChord& previous);
// A chord of the options' chords and inversions with any accidental, spelled simply, never
// sounding like previous (when given) unless the generator offers nothing else.
CChord Next(CAleaChord& generator, const CChordEarRecord& options, const CChord* previous);

// The chord's notes' MIDI values in chord order.
QList<int> MIDIVals(const CChord& chord);

// Arpeggiated: each note but the last enters after 100 ms, the last sounds for tempo ms with all
// the others; block: every note for tempo ms; then every note stops. marked[i] tells whether
// note i's key is marked on the keyboard window.
std::shared_ptr<CSequence> Sequence(const CChord& chord, const QList<bool>& marked,
                                    bool arpeggio, int tempo, int volume, int channel);

} // namespace ChordEarQuestion
