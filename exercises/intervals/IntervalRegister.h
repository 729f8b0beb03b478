#pragma once

class CAleaInterval;

// The MIDI register the interval exercises draw their notes from for a clef 1..7; another
// number leaves the generator's register as it is.
void UseIntervalRegister(CAleaInterval& generator, int clef);
