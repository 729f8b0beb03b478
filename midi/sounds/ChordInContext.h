#pragma once

#include "midi/sequence/CSequence.h"

#include <optional>

class CChord;

// Augmented-sixth and Neapolitan chords of the harmonic-function exercises are heard with their
// resolution; the label is the text id that names the chord there.
enum ChordInContextLabel : int {
    kLabelNeapolitanSixth = 1011,
    kLabelItalianSixth = 1072,
    kLabelFrenchSixth = 1054,
    kLabelGermanSixth = 1068,
};

// The built-in sequence for the label: the major-key number for scale type 1, the next one
// (minor) for any other scale type; 0 when the label has no context sequence.
int ChordInContextNumber(int label, int scaleType);

// The sequence to play, moved from middle C to the chord's first note; none when the label has
// no context sequence or the chord has no notes (the caller then plays the bare chord).
std::optional<CSequence> ChordInContextSequence(int label, int scaleType, const CChord& chord);
