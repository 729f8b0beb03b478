#pragma once

#include <optional>

class CAleaChord;
class CChordTheoryRecord;

// The MIDI register chord questions are drawn in for a clef 1..7.
struct ChordRange {
    int min;
    int max;
};

namespace ChordRegister {

// Construction and identification registers differ only for the treble clef; none outside 1..7.
std::optional<ChordRange> ForClef(int clef, bool construction);
// Sets the generator's register for the clef; another number leaves it as it is.
void Use(CAleaChord& generator, int clef, bool construction);
// The clef of the options the exercise started with, or the default clef without any.
int ClefOf(const std::optional<CChordTheoryRecord>& options);

} // namespace ChordRegister
