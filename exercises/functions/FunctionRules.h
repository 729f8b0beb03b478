#pragma once

class CNote;

// A function question's scale type and degree after the rules that keep it answerable.
struct FunctionPlace {
    int scaleType;
    int degree;
    friend bool operator==(const FunctionPlace&, const FunctionPlace&) = default;
};

// The spelling and placement rules applied before a function question is built.
namespace FunctionRules {

// The tonic spelled as the key of that scale type is written (D sharp major as E flat major,
// G flat minor as F sharp minor); the octave follows the pitch.
CNote RespellTonic(const CNote& tonic, int scaleType);

// Moves functions a scale type or degree does not carry to one that does.
FunctionPlace AdjustFunctionDegree(int scaleType, int family, int degree);

// Identification also avoids chords its key signature cannot tell from another function.
FunctionPlace AdjustForIdentification(FunctionPlace place, int family);

} // namespace FunctionRules
