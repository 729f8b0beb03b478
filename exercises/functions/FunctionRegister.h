#pragma once

// The MIDI range a harmonic-function chord is fitted into for each clef 1..7.
struct FunctionRegister {
    int min;
    int max;
};

// The register of a clef; clef 1's for any other number.
FunctionRegister FunctionRegisterOf(int clef);
