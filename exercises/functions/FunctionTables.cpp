/*
 * Maps a scale type (1..4), a function family and a degree (1..7) to the chord a harmonic-function
 * question asks for. Triads and sevenths are read from tables indexed first by scale type, then by
 * degree. Secondary dominants and secondary diminished sevenths put a fixed chord type on the
 * degree and take a per-degree label. Augmented sixths and the Neapolitan use fixed roots, root
 * moves and inversions. Wherever the label is zero, chordId is zero, which marks a function that
 * is never asked.
 */
#include "exercises/functions/FunctionTables.h"

#include "exercises/ExerciseCatalogue.h"
#include "text/TextIds.h"

#include <array>

namespace {

// Chord type ids, written into FunctionChord::chordId and into the tables below.
constexpr int kMajorTriad = 1;
constexpr int kMinorTriad = 2;
constexpr int kAugmentedTriad = 3;
constexpr int kDiminishedTriad = 4;
constexpr int kDominantSeventh = 5;
constexpr int kMajorSeventh = 6;
constexpr int kMinorSeventh = 7;
constexpr int kDiminishedSeventh = 8;
constexpr int kHalfDiminishedSeventh = 9;
constexpr int kNeapolitan = 12;
constexpr int kItalian = 13;
constexpr int kFrench = 14;
constexpr int kGerman = 15;

// These inversion values follow FunctionChord::inversion.
constexpr int kRootPosition = 1;
constexpr int kFirstInversion = 2;
constexpr int kSecondInversion = 3;

using DegreeColumn = std::array<int, 7>;

// Rows: major, natural, harmonic and melodic minor; columns: degrees 1..7.
constexpr std::array<DegreeColumn, 4> kTriads{{
    {kMajorTriad, kMinorTriad, kMinorTriad, kMajorTriad, kMajorTriad, kMinorTriad,
     kDiminishedTriad},
    {kMinorTriad, kDiminishedTriad, kMajorTriad, kMinorTriad, kMinorTriad, kMajorTriad,
     kMajorTriad},
    {kMinorTriad, kDiminishedTriad, kAugmentedTriad, kMinorTriad, kMajorTriad, kMajorTriad,
     kDiminishedTriad},
    {kMinorTriad, kMinorTriad, kAugmentedTriad, kMajorTriad, kMajorTriad, kDiminishedTriad,
     kDiminishedTriad},
}};

// 0: the degree is asked in the major key instead.
constexpr std::array<DegreeColumn, 4> kSevenths{{
    {kMajorSeventh, kMinorSeventh, kMinorSeventh, kMajorSeventh, kDominantSeventh, kMinorSeventh,
     kHalfDiminishedSeventh},
    {kMinorSeventh, kHalfDiminishedSeventh, kMajorSeventh, kMinorSeventh, kMinorSeventh,
     kMajorSeventh, kDominantSeventh},
    {0, kHalfDiminishedSeventh, 0, kMinorSeventh, kDominantSeventh, kMajorSeventh,
     kDiminishedSeventh},
    {0, kMinorSeventh, 0, kDominantSeventh, kDominantSeventh, kHalfDiminishedSeventh,
     kDiminishedSeventh},
}};

// The secondary dominant on a degree leads to the degree a fourth above it; 0 where none.
constexpr DegreeColumn kSecondaryDominantLabels{
    TextId::SecondaryDominantOfTheIVDegree, TextId::SecondaryDominantOfTheVDegree,
    TextId::SecondaryDominantOfTheVIDegree, TextId::SecondaryDominantOfTheVIIDegree, 0,
    TextId::SecondaryDominantOfTheIIDegree, TextId::SecondaryDominantOfTheIIIDegree};

// Indexed by the degree the chord leads to, because ChordOf puts its root a minor second below
// that degree's note. Degree 1 has no label, so it is never asked.
constexpr DegreeColumn kSecondaryDiminishedLabels{
    0,
    TextId::SecondaryDiminished7thOfTheII,
    TextId::SecondaryDiminished7thOfTheIII,
    TextId::SecondaryDiminished7thOfTheIV,
    TextId::SecondaryDiminished7thOfTheV,
    TextId::SecondaryDiminished7thOfTheVI,
    TextId::SecondaryDiminished7thOfTheVII};

// Keeps the [scaleType - 1][degree - 1] lookups inside the 4 by 7 tables.
bool inTables(int scaleType, int degree)
{
    return FunctionScales::IsFunctionScale(scaleType) && degree >= 1 && degree <= 7;
}

FunctionChord onDegree(int chordId, int degree, int labelId)
{
    // A zero label forces chordId to zero. For example, the secondary dominant on degree 5 and the
    // seventh on degree 1 of harmonic minor both come back unasked.
    return FunctionChord{labelId == 0 ? 0 : chordId, degree, RootMove::None, kRootPosition,
                         labelId};
}

// The degree only selects the variant. Degrees 3 and 4 give the French sixth on degree 2; degrees
// 5 and 6 give the German sixth; degrees 1, 2, 7 and any other value give the Italian sixth. Both
// the German and the Italian sit on a chromatically raised degree 4.
FunctionChord augmentedSixth(int degree)
{
    switch (degree) {
    case 3:
    case 4:
        return {kFrench, 2, RootMove::None, kSecondInversion, TextId::FrenchSixth2ndInversion};
    case 5:
    case 6:
        return {kGerman, 4, RootMove::RaiseChromatic, kFirstInversion,
                TextId::GermanSixth1stInversion};
    default:
        return {kItalian, 4, RootMove::RaiseChromatic, kFirstInversion,
                TextId::ItalianSixth1stInversion};
    }
}

} // namespace

int FunctionTables::TriadType(int scaleType, int degree)
{
    // For example, TriadType(3, 3) reads kTriads[2][2], the augmented triad of harmonic minor. It
    // returns 0 outside the tables.
    return inTables(scaleType, degree) ? kTriads[scaleType - 1][degree - 1] : 0;
}

int FunctionTables::SeventhType(int scaleType, int degree)
{
    return inTables(scaleType, degree) ? kSevenths[scaleType - 1][degree - 1] : 0;
}

FunctionChord FunctionTables::ChordOf(int scaleType, int family, int degree)
{
    // A default FunctionChord has chordId 0, so the question is treated as never asked.
    if (!inTables(scaleType, degree))
        return {};
    switch (family) {
    case HarmonicFamilies::Triads:
        // Triad labels are consecutive text ids: degree 4 gives TriadIDegree + 3.
        return onDegree(TriadType(scaleType, degree), degree, TextId::TriadIDegree + degree - 1);
    case HarmonicFamilies::Sevenths: {
        const int type = SeventhType(scaleType, degree);
        // The zero entries of harmonic and melodic minor (degrees 1 and 3) get label 0, so
        // onDegree also zeroes their chordId.
        return onDegree(type, degree, type == 0 ? 0 : TextId::SeventhIDegree + degree - 1);
    }
    case HarmonicFamilies::SecondaryDominants:
        return onDegree(kDominantSeventh, degree, kSecondaryDominantLabels[degree - 1]);
    case HarmonicFamilies::SecondaryDiminishedSevenths: {
        FunctionChord chord =
            onDegree(kDiminishedSeventh, degree, kSecondaryDiminishedLabels[degree - 1]);
        // Set after onDegree, which always starts from RootMove::None.
        chord.rootMove = RootMove::MinorSecondBelow;
        return chord;
    }
    case HarmonicFamilies::AugmentedSixths:
        return augmentedSixth(degree);
    case HarmonicFamilies::NeapolitanSixth:
        // The Neapolitan ignores both scale type and degree.
        return {kNeapolitan, 2, RootMove::LowerChromatic, kFirstInversion,
                TextId::NeapolitanSixth1stInversion};
    default:
        return {};
    }
}
