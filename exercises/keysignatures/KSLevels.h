#pragma once

#include <QtGlobal>

// What a predefined level of the key-signature options selects.
struct KSLevel {
    qint32 keys;             // 0 major, 1 minor, 2 both
    qint32 accidentalsIndex; // 0 sharp keys, 1 flat keys, 2 any
    bool limitKey;
};

// The level presets of types 5 and 6 (levels 1..6); any other level gives the base.
namespace KSLevels {

constexpr int kLevels = 6;

// Major keys on the sharp side, limited to four accidentals.
KSLevel Base();
KSLevel Preset(int level);

} // namespace KSLevels
