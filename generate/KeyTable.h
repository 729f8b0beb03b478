#pragma once

#include "theory/CScale.h"

#include <QStringList>
#include <QtGlobal>

// The 24 keys (12 tonics, major and minor) shared by melodic dictation, the progression
// exercise and score descriptions. Indices are 0-based: 0 C major, 1 C minor, 2 C sharp
// major, ... 16 G sharp minor, 17 A flat major, ... 23 B minor. Mode: 0 major, 1 minor.
// Tonic pitches are MIDI values raised by octaves to at least 60 and then read as 60..71.
namespace KeyTable {

inline constexpr int kKeys = 24;
inline constexpr qint16 kMajor = 0;
inline constexpr qint16 kMinor = 1;
inline constexpr int kMajorScaleId = 1;
inline constexpr int kMinorScaleId = 4; // melodic minor

// The key on octave 5: major as scale type 1, minor as type 4; outside 0..23 the default scale.
CScale KeyScale(int index);
// 0..23, or -1 when the raised value is 72 or above; any mode but 0 counts as minor.
int KeyIndex(int mode, int midiVal);
// True when the key at index has exactly this mode (0 or 1) and this tonic pitch.
bool IsKey(int index, int mode, int midiVal);
// The 24 list captions in table order: tonic name, a blank and "Major" or "Minor"
// (lower case in Spanish).
QStringList KeyListNames();

} // namespace KeyTable
