#pragma once

#include "theory/CChord.h"
#include "theory/CNote.h"
#include "theory/CScale.h"

#include <QString>

// What a harmonic-function exercise asks, after every spelling and placement rule.
struct FunctionQuestion {
    int scaleType = 1;
    CNote tonic;
    CScale scale;
    bool scaleValid = false;
    int family = 0;
    int degree = 1;
    int labelId = 0; // English text id of the function's name
    CChord chord;    // built on octave 5, before any fitting into a register
    bool chordValid = false;
};

struct FunctionQuestionOptions {
    bool limitKey = false;       // keys under five sharps and five flats only
    bool identification = false; // also apply identification's placement rule
};

// Turns a drawn tonic, scale type (1..4), family (0..5) and degree (1..7) into the question:
// respelled tonic, adjusted place, the key limit, then the scale, chord and label.
FunctionQuestion MakeFunctionQuestion(int scaleType, const CNote& tonic, int family, int degree,
                                      FunctionQuestionOptions options);

// The question's key as the windows show it: the key name for families 2..5, the scale's
// long name for triads and sevenths; lower case in Spanish, each word capitalised in English.
QString FunctionScaleLabel(const FunctionQuestion& question);
