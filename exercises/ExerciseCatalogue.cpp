/*
 * Holds the constant tables for exercise types, clefs and harmonic-function families, and answers
 * lookups by number. Types and clefs are numbered from 1 and stored at index number-1, so each
 * table's order must follow its numbering. Families are numbered from 0. Names are loaded through
 * LoadText at each call, so they follow whatever language is current.
 */
#include "exercises/ExerciseCatalogue.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

namespace {

// Short aliases for the TextId values, which keep the table rows on one line.
constexpr int kIntervals = TextId::Intervals;
constexpr int kMelodicIntervals = TextId::MelodicIntervals;
constexpr int kHarmonicIntervals = TextId::HarmonicIntervals;
constexpr int kKeySignatures = TextId::KeySignatures;
constexpr int kScales = TextId::Scales;
constexpr int kMelodicDictation = TextId::MelodicDictation;
constexpr int kTriads = TextId::Triads;
constexpr int kSevenths = TextId::Sevenths;
constexpr int kNinths = TextId::Ninths;
constexpr int kEleventhsThirteenths = TextId::T11thsAnd13ths;
constexpr int kMixedChords = TextId::MixedChords;
constexpr int kHarmonicFunctions = TextId::HarmonicFunctions;
constexpr int kHarmonicProgressions = TextId::HarmonicProgressions;
constexpr int kConstruction = TextId::Construction;
constexpr int kIdentification = TextId::Identification;
constexpr int kEarTraining = TextId::EarTraining;

using F = ExerciseFamily;

// An errors value of 0 marks a row with no formula of its own. Types 14, 19 and 24 use it and take
// the formula of the type before them.
constexpr FormulaDefaults kNoFormula = {0, 0, 0, 0};

// Row n must sit at index n-1 with testType equal to n, because CatalogueEntryOf indexes directly.
// More rows than TestTypes::Count fail to compile, and fewer rows leave zeroed rows at the end. A
// textB of 0, as in type 10, makes the name text A alone.
constexpr CatalogueEntry kCatalogue[TestTypes::Count] = {
    {1, kIntervals, kConstruction, "frmICOptions", "frmICTest", F::IntervalTheory, {4, -1, 10, 2}},
    {2, kIntervals, kIdentification, "frmIIOptions", "frmIITest", F::IntervalTheory, {4, -1, 20, 2}},
    {3, kMelodicIntervals, kEarTraining, "frmIEOptions", "frmIETest", F::IntervalEarTraining, {4, 8, 15, 2}},
    {4, kHarmonicIntervals, kEarTraining, "frmIEOptions", "frmIETest", F::IntervalEarTraining, {4, 8, 15, 2}},
    {5, kKeySignatures, kConstruction, "frmKSOptions", "frmKSCTest", F::KeySignatures, {4, -1, 7, 2}},
    {6, kKeySignatures, kIdentification, "frmKSOptions", "frmKSITest", F::KeySignatures, {4, -1, 10, 2}},
    {7, kScales, kConstruction, "frmSOptions", "frmSCTest", F::Scales, {4, -1, 4, 2}},
    {8, kScales, kIdentification, "frmSOptions", "frmSITest", F::Scales, {4, -1, 16, 2}},
    {9, kScales, kEarTraining, "frmSEOptions", "frmSETest", F::Scales, {4, 8, 10, 2}},
    {10, kMelodicDictation, 0, "frmMEOptions", "frmMETest", F::MelodicDictation, {6, 16, 0, -1}},
    {11, kTriads, kConstruction, "frmCCOptions", "frmCCTest", F::ChordTheory, {4, -1, 9, 2}},
    {12, kSevenths, kConstruction, "frmCCOptions", "frmCCTest", F::ChordTheory, {4, -1, 6, 2}},
    {13, kNinths, kConstruction, "frmCCOptions", "frmCCTest", F::ChordTheory, {4, -1, 4, 2}},
    {14, kEleventhsThirteenths, kConstruction, "frmCCOptions", "frmCCTest", F::ChordTheory, kNoFormula},
    {15, kMixedChords, kConstruction, "frmCCOptions", "frmCCTest", F::ChordTheory, {4, -1, 6, 2}},
    {16, kTriads, kIdentification, "frmCCOptions", "frmCITest", F::ChordTheory, {4, -1, 9, 2}},
    {17, kSevenths, kIdentification, "frmCCOptions", "frmCITest", F::ChordTheory, {4, -1, 9, 2}},
    {18, kNinths, kIdentification, "frmCCOptions", "frmCITest", F::ChordTheory, {4, -1, 9, 2}},
    {19, kEleventhsThirteenths, kIdentification, "frmCCOptions", "frmCITest", F::ChordTheory, kNoFormula},
    {20, kMixedChords, kIdentification, "frmCCOptions", "frmCITest", F::ChordTheory, {4, -1, 9, 2}},
    {21, kTriads, kEarTraining, "frmCEOptions", "frmCETest", F::ChordEarTraining, {4, 8, 9, 2}},
    {22, kSevenths, kEarTraining, "frmCEOptions", "frmCETest", F::ChordEarTraining, {4, 8, 9, 2}},
    {23, kNinths, kEarTraining, "frmCEOptions", "frmCETest", F::ChordEarTraining, {4, 8, 9, 2}},
    {24, kEleventhsThirteenths, kEarTraining, "frmCEOptions", "frmCETest", F::ChordEarTraining, kNoFormula},
    {25, kMixedChords, kEarTraining, "frmCEOptions", "frmCETest", F::ChordEarTraining, {4, 8, 9, 2}},
    {26, kHarmonicFunctions, kConstruction, "frmCFOptions", "frmCFCTest", F::HarmonicFunctions, {4, -1, 9, 2}},
    {27, kHarmonicFunctions, kIdentification, "frmCFOptions", "frmCFITest", F::HarmonicFunctions, {4, -1, 9, 2}},
    {28, kHarmonicProgressions, kEarTraining, "frmHPEOptions", "frmHPETest",
     F::HarmonicProgressions, {6, 16, 9, 2}},
};

// Indexed by clef-1. For example, Treble (clef 1) keeps interval exercises within MIDI 56..83 and
// shows the high half of the keyboard.
constexpr ClefEntry kClefs[Clefs::Count] = {
    {Clefs::Treble, TextId::Treble, 56, 83, KeyboardRegister::High},
    {Clefs::Bass, TextId::Bass, 36, 62, KeyboardRegister::Low},
    {Clefs::Alto, TextId::Alto, 49, 73, KeyboardRegister::High},
    {Clefs::Tenor, TextId::Tenor, 43, 69, KeyboardRegister::Low},
    {Clefs::Soprano, TextId::Soprano, 53, 80, KeyboardRegister::High},
    {Clefs::MezzoSoprano, TextId::MezzoSopano, 50, 76, KeyboardRegister::High},
    {Clefs::Baritone, TextId::Baritone, 39, 66, KeyboardRegister::Low},
};

// Indexed by family number 0..5, in the order of HarmonicFamilies.
constexpr int kHarmonicFamilyTexts[HarmonicFamilies::Count] = {TextId::Triads, TextId::Sevenths, TextId::SecondaryDominants, TextId::SecondaryDim7ths, TextId::AugmentedSixths, TextId::NeapolitanSixth};

} // namespace

bool IsTestType(int type) {
    // A number outside 1..28 gives nullptr from CatalogueEntryOf, empty names and false from
    // TypeWrittenAfterLoading.
    return type >= TestTypes::First && type <= TestTypes::Last;
}

const CatalogueEntry* CatalogueEntryOf(int type) {
    return IsTestType(type) ? &kCatalogue[type - 1] : nullptr;
}

bool TypeWrittenAfterLoading(int type) {
    const CatalogueEntry* entry = CatalogueEntryOf(type);
    if (!entry)
        return false;
    // Harmonic progressions always count. Every other type counts only when another row names the
    // same options window. For example, types 3 and 4 share frmIEOptions and give true, while type
    // 10 alone uses frmMEOptions and gives false.
    if (entry->family == ExerciseFamily::HarmonicProgressions)
        return true;
    for (const CatalogueEntry& other : kCatalogue)
        if (other.testType != type && qstrcmp(other.optionsWindow, entry->optionsWindow) == 0)
            return true;
    return false;
}

QString TestTypeName(int type) {
    const CatalogueEntry* entry = CatalogueEntryOf(type);
    if (!entry)
        return QString();
    if (entry->textB == 0)
        return LoadText(entry->textA);
    // Type 2, for example, gives the text of Intervals, then " - ", then the text of
    // Identification.
    return LoadText(entry->textA) + QStringLiteral(" - ") + LoadText(entry->textB);
}

const ClefEntry* ClefEntryOf(int clef) {
    return clef >= 1 && clef <= Clefs::Count ? &kClefs[clef - 1] : nullptr;
}

QString ClefName(int clef) {
    const ClefEntry* entry = ClefEntryOf(clef);
    return entry ? LoadText(entry->nameText) : QString();
}

QString HarmonicFunctionName(int family) {
    if (family < 0 || family >= HarmonicFamilies::Count)
        return QString();
    return LoadText(kHarmonicFamilyTexts[family]);
}
