/*
 * Maps levels 1 to 6 to fixed presets of keys, accidentals side and limit, through a table indexed
 * by level minus one. Any other level, including 0 or a negative one, gets the base preset, which
 * equals level 1.
 */
#include "exercises/keysignatures/KSLevels.h"

#include "exercises/keysignatures/CKSStoredOptions.h"
#include "exercises/keysignatures/KeySide.h"

namespace {

constexpr qint32 kMajor = CKSStoredOptions::kMajor;
constexpr qint32 kMinor = CKSStoredOptions::kMinor;
constexpr qint32 kBoth = CKSStoredOptions::kBoth;

// Levels 1 and 2 ask for major keys on the sharp and then the flat side, 3 and 4 the same for
// minor, 5 both modes on any side limited, and 6 the same unlimited.
constexpr KSLevel kPresets[KSLevels::kLevels] = {
    {kMajor, KeySide::kSharpIndex, true}, {kMajor, KeySide::kFlatIndex, true},
    {kMinor, KeySide::kSharpIndex, true}, {kMinor, KeySide::kFlatIndex, true},
    {kBoth, KeySide::kAnyIndex, true},    {kBoth, KeySide::kAnyIndex, false},
};

} // namespace

namespace KSLevels {

KSLevel Base()
{
    return {kMajor, KeySide::kSharpIndex, true};
}

KSLevel Preset(int level)
{
    return level >= 1 && level <= kLevels ? kPresets[level - 1] : Base();
}

} // namespace KSLevels
