/*
 * Applies fixed spelling and placement rules before a question is built. RespellTonic swaps
 * certain enharmonic tonics through a major or a minor table without changing the pitch.
 * AdjustFunctionDegree moves some family, scale and degree combinations to another scale type or
 * degree, and AdjustForIdentification adds a further change to major for identification.
 */
#include "exercises/functions/FunctionRules.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/FunctionTables.h"
#include "theory/CNote.h"

namespace {

// Letter indices as CNote::Note reports them, C = 0 through B = 6.
constexpr int C = 0, D = 1, E = 2, F = 3, G = 4, A = 5, B = 6;

struct Respelling {
    int letter, accidental, newLetter, newAccidental;
};

// Each row maps a letter and accidental to a new spelling; for example D sharp (D, 1) becomes E
// flat (E, -1).
constexpr Respelling kMajor[] = {
    {D, 1, E, -1}, {E, 1, F, 0}, {G, 1, A, -1}, {A, 1, B, -1}, {B, 1, C, 0}, {F, -1, E, 0},
};

constexpr Respelling kMinor[] = {
    {E, 1, F, 0}, {B, 1, C, 0}, {C, -1, B, 0}, {D, -1, C, 1}, {F, -1, E, 0}, {G, -1, F, 1},
};

template <typename Table> CNote respell(const CNote& tonic, const Table& table)
{
    for (const Respelling& r : table) {
        if (tonic.Note() != r.letter || tonic.Accidental() != r.accidental)
            continue;
        // Keep the pitch: B sharp becomes the C above, C flat the B below.
        int octave = tonic.Octave();
        // Only B to C and C to B cross an octave boundary, so only they shift the octave; B sharp
        // 4 becomes C 5.
        if (r.letter == B && r.newLetter == C)
            ++octave;
        else if (r.letter == C && r.newLetter == B)
            --octave;
        CNote respelled = tonic;
        // Volume and channel carry over; only the spelling and the octave change.
        respelled.Value(r.newLetter, r.newAccidental, octave, tonic.Volume(), tonic.Channel());
        return respelled;
    }
    // A tonic matching no row is returned unchanged.
    return tonic;
}

bool isSecondary(int family)
{
    return family == HarmonicFamilies::SecondaryDominants ||
           family == HarmonicFamilies::SecondaryDiminishedSevenths;
}

} // namespace

CNote FunctionRules::RespellTonic(const CNote& tonic, int scaleType)
{
    if (scaleType == FunctionScales::Major)
        return respell(tonic, kMajor);
    // Scale types other than major that pass IsFunctionScale use the minor table; all other types
    // are returned unchanged.
    if (FunctionScales::IsFunctionScale(scaleType))
        return respell(tonic, kMinor);
    return tonic;
}

FunctionPlace FunctionRules::AdjustFunctionDegree(int scaleType, int family, int degree)
{
    FunctionPlace p{scaleType, degree};
    const bool sevenths = family == HarmonicFamilies::Sevenths;
    const bool dominants = family == HarmonicFamilies::SecondaryDominants;
    const bool diminished = family == HarmonicFamilies::SecondaryDiminishedSevenths;
    // Harmonic and melodic minor are settled first, so a secondary family that moves to natural
    // minor also gets the natural-minor degree changes below.
    if (p.scaleType == FunctionScales::HarmonicMinor || p.scaleType == FunctionScales::MelodicMinor) {
        if (sevenths && (p.degree == 1 || p.degree == 3))
            p.scaleType = FunctionScales::Major;
        else if (isSecondary(family))
            p.scaleType = FunctionScales::NaturalMinor;
    }
    if (p.scaleType == FunctionScales::NaturalMinor) {
        // For example, a secondary dominant on harmonic minor degree 5 first moves to natural
        // minor, then its degree becomes 2.
        if (dominants && (p.degree == 5 || p.degree == 6))
            p.degree = 2;
        else if (diminished && (p.degree == 1 || p.degree == 2))
            p.degree = 5;
    } else if (p.scaleType == FunctionScales::Major) {
        if (dominants && (p.degree == 4 || p.degree == 5))
            p.degree = 2;
        else if (diminished && (p.degree == 1 || p.degree == 7))
            p.degree = 5;
    }
    return p;
}

FunctionPlace FunctionRules::AdjustForIdentification(FunctionPlace place, int family)
{
    const bool seventhOrDominant =
        family == HarmonicFamilies::Sevenths || family == HarmonicFamilies::SecondaryDominants;
    // Runs after AdjustFunctionDegree, so it sees the already-adjusted scale type and degree.
    if (seventhOrDominant &&
        ((place.scaleType == FunctionScales::NaturalMinor && place.degree == 7) ||
         (place.scaleType == FunctionScales::MelodicMinor && place.degree == 4)))
        place.scaleType = FunctionScales::Major;
    return place;
}
