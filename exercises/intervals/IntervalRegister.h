#pragma once

#include <optional>

class CAleaInterval;
class CIntervalTheoryRecord;

// The MIDI register the interval exercises draw their notes from for a clef 1..7; another
// number leaves the generator's register as it is.
void UseIntervalRegister(CAleaInterval& generator, int clef);

// Intervals, accidentals and register of the construction and identification generator from
// the options the exercise started with (the defaults' clef without any); returns the clef.
int UseTheoryOptions(CAleaInterval& generator, const std::optional<CIntervalTheoryRecord>& options);
