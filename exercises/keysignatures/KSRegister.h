#pragma once

class CAleaScale;

// The MIDI register the key-signature exercises draw their keys from for a clef 1..7; another
// number leaves the generator's register as it is.
void UseKeySignatureRegister(CAleaScale& generator, int clef);
