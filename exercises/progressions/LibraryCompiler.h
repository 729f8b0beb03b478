#pragma once

#include "exercises/progressions/CSeqLib.h"

#include <QList>
#include <QString>

#include <memory>

// Turns the readable source of a progression library into a CSeqLib (the format is described
// in libraries/README.md). Every error is collected with its line, so an author sees them all.
namespace LibraryCompiler {

struct Error {
    // One-based; 0 when the error concerns the whole source.
    int line = 0;
    QString message;
};

struct Result {
    // Null when there are errors.
    std::shared_ptr<CSeqLib> library;
    QList<Error> errors;
};

// Chord length and velocity when the source gives none.
inline constexpr int kDefaultTempo = 1000;
inline constexpr int kDefaultVolume = 80;
// The exercise has buttons for this many chords.
inline constexpr int kMaxChords = 10;
// Transposed down to any key, the lowest note stays on a piano (A0 is MIDI 21).
inline constexpr int kLowestMidi = 36;
inline constexpr int kHighestMidi = 108;

Result CompileSource(const QString& source);
// A file that cannot be read gives one error at line 0.
Result CompileFile(const QString& path);

} // namespace LibraryCompiler
