#pragma once

#include "midi/sequence/CSequence.h"

#include <memory>

class CChord;
class CInterval;
class CScale;

// The sequences of the keyboard window's built-in playbacks, every note with the given volume
// and channel. Each returns nullptr when there is nothing to play (none, an invalid interval,
// a chord or scale without notes).
namespace KeyboardSequences {

// Which keys PlayScale draws.
constexpr int kShowAll = 0;
constexpr int kShowFirst = 1;
constexpr int kShowNone = 2;

// Melodically, then harmonically: four steps of 1000, 1000, 1000 and 0 ms.
std::shared_ptr<CSequence> IntervalSequence(const CInterval* interval, int volume, int channel);
// A rising arpeggio of 500 ms a note, a 250 ms rest, the block chord for 1000 ms.
std::shared_ptr<CSequence> ChordSequence(const CChord* chord, int volume, int channel);
// Up and back down at lSpeed ms a note (the first note held twice as long at the end), or only
// up when the scale already ends on its first note; lShow is kShowAll, kShowFirst or kShowNone.
std::shared_ptr<CSequence> ScaleSequence(const CScale* scale, int lShow, int lSpeed, int volume,
                                         int channel);

} // namespace KeyboardSequences
