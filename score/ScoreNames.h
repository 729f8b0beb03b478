#pragma once

#include <QString>

// Theory names the score descriptions need for bare identifiers, as the theory classes give them.
namespace ScoreNames {

// The name of interval ID id as a new CInterval gives it: no compound suffix, -1 names
// the new interval's own unison, other numbers outside 1..26 the unknown interval.
QString IntervalName(int id);
// Chord type 1..38 with its qualifier; empty outside.
QString ChordName(int id);
// Inversion 1..5; empty outside.
QString InversionName(int inversion);
// Scale type 1..25 (the short type name); empty outside.
QString ScaleName(int id);
// Long name of key 0..23 of the melody generator's key list (tonic, blank, type name:
// "Major" or "Minor Melodic"); outside 0..23 the default scale, C with no type name.
QString KeyLongName(int index);

} // namespace ScoreNames
