#pragma once

#include <QString>

// Exercise type numbers (`TestType`), shared by windows, option records, scores and formulas.
namespace TestTypes {
constexpr int IntervalConstruction = 1;
constexpr int IntervalIdentification = 2;
constexpr int MelodicIntervalEarTraining = 3;
constexpr int HarmonicIntervalEarTraining = 4;
constexpr int KeySignatureConstruction = 5;
constexpr int KeySignatureIdentification = 6;
constexpr int ScaleConstruction = 7;
constexpr int ScaleIdentification = 8;
constexpr int ScaleEarTraining = 9;
constexpr int MelodicDictation = 10;
constexpr int TriadConstruction = 11;
constexpr int SeventhConstruction = 12;
constexpr int NinthConstruction = 13;
constexpr int EleventhThirteenthConstruction = 14;
constexpr int MixedChordConstruction = 15;
constexpr int TriadIdentification = 16;
constexpr int SeventhIdentification = 17;
constexpr int NinthIdentification = 18;
constexpr int EleventhThirteenthIdentification = 19;
constexpr int MixedChordIdentification = 20;
constexpr int TriadEarTraining = 21;
constexpr int SeventhEarTraining = 22;
constexpr int NinthEarTraining = 23;
constexpr int EleventhThirteenthEarTraining = 24;
constexpr int MixedChordEarTraining = 25;
constexpr int HarmonicFunctionConstruction = 26;
constexpr int HarmonicFunctionIdentification = 27;
constexpr int HarmonicProgressionEarTraining = 28;

constexpr int First = 1;
constexpr int Last = 28;
constexpr int Count = 28;
} // namespace TestTypes

// The family of exercise windows that carries a type out.
enum class ExerciseFamily {
    IntervalTheory, // construction and identification
    IntervalEarTraining,
    ChordTheory, // construction and identification
    ChordEarTraining,
    HarmonicFunctions,
    Scales,
    KeySignatures,
    MelodicDictation,
    HarmonicProgressions,
};

// The default formula of a type: the error divisor, the repeat divisor (-1: repeats not
// counted), the minimum of questions and the deduction. errors 0 marks a type without a
// default of its own: it takes the formula of the type before it.
struct FormulaDefaults {
    qint16 errors, repeat, minNotes, deduction;
};

// One row of the catalogue; textB is 0 where the name is text A alone.
struct CatalogueEntry {
    int testType;
    int textA;
    int textB;
    const char* optionsWindow;
    const char* exerciseWindow;
    ExerciseFamily family;
    FormulaDefaults formula;
};

bool IsTestType(int type);
// The row of a type 1..28, or nullptr.
const CatalogueEntry* CatalogueEntryOf(int type);

// Whether the type's options window learns its type after loading: it serves several types,
// or (harmonic progressions) loads what the type needs when the type is written.
bool TypeWrittenAfterLoading(int type);

// The type's name in the current language, built at each call; empty outside 1..28.
QString TestTypeName(int type);

// Clefs, numbered as the clef picker lists them; a new user gets clef 1.
namespace Clefs {
constexpr int Treble = 1;
constexpr int Bass = 2;
constexpr int Alto = 3;
constexpr int Tenor = 4;
constexpr int Soprano = 5;
constexpr int MezzoSoprano = 6;
constexpr int Baritone = 7;

constexpr int Count = 7;
constexpr int Default = Treble;
} // namespace Clefs

// The half of the on-screen keyboard shown for a clef.
enum class KeyboardRegister { High, Low };

// intervalMin..intervalMax is the MIDI register of the interval exercises.
struct ClefEntry {
    int clef;
    int nameText;
    int intervalMin;
    int intervalMax;
    KeyboardRegister keyboard;
};

// The row of a clef 1..7, or nullptr.
const ClefEntry* ClefEntryOf(int clef);
// The clef's name in the current language; empty outside 1..7.
QString ClefName(int clef);

// Harmonic-function families of the harmonic-function exercises and their score texts.
namespace HarmonicFamilies {
constexpr int Triads = 0;
constexpr int Sevenths = 1;
constexpr int SecondaryDominants = 2;
constexpr int SecondaryDiminishedSevenths = 3;
constexpr int AugmentedSixths = 4;
constexpr int NeapolitanSixth = 5;

constexpr int Count = 6;
} // namespace HarmonicFamilies

// The caption of a family 0..5 in the current language; empty for any other number.
QString HarmonicFunctionName(int family);
