#pragma once

// The scale types a harmonic-function question is asked in.
namespace FunctionScales {
constexpr int Major = 1;
constexpr int NaturalMinor = 2;
constexpr int HarmonicMinor = 3;
constexpr int MelodicMinor = 4;

constexpr bool IsFunctionScale(int type) { return type >= Major && type <= MelodicMinor; }
} // namespace FunctionScales

// How the chord's root is found from the note of a scale degree.
enum class RootMove {
    None,             // the note itself
    RaiseChromatic,   // a chromatic semitone up
    LowerChromatic,   // a chromatic semitone down
    MinorSecondBelow, // a minor second down
};

// The chord a function asks for: chordId 0 when the function is never asked.
struct FunctionChord {
    int chordId = 0;
    int rootDegree = 1;
    RootMove rootMove = RootMove::None;
    int inversion = 1; // 1 root position, 2 first, 3 second
    int labelId = 0;   // English text id of the function's name
};

// The chords of the six function families by scale type (1..4) and degree (1..7).
namespace FunctionTables {

// Chord type ids of the triads and sevenths a degree carries.
int TriadType(int scaleType, int degree);
int SeventhType(int scaleType, int degree);

// Family 0..5 on a degree; chordId 0 for anything outside the tables.
FunctionChord ChordOf(int scaleType, int family, int degree);

} // namespace FunctionTables
