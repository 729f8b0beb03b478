#pragma once

#include <QtGlobal>

// The accidentals option of the key-signature and scale options: the option's index in the
// window and the store (0 sharp keys, 1 flat keys, 2 any) and the tag the scale generator takes
// (1, -1, 2).
namespace KeySide {

constexpr int kSharpIndex = 0;
constexpr int kFlatIndex = 1;
constexpr int kAnyIndex = 2;
constexpr int kOptions = 3;

// The generator's tag of an option index; an unknown index is the sharp side.
qint32 TagOfIndex(int index);
// The option index of a stored index, kept in 0..2.
int IndexFromStored(qint32 stored);

} // namespace KeySide
