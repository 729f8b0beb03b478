#pragma once

class CAleaScale;

// The MIDI register the scale exercises draw their scales from for a clef 1..7; another number
// leaves the generator's register as it is.
void UseScaleRegister(CAleaScale& generator, int clef);
