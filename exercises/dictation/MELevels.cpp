/*
 * Maps a level number to a preset. Each run of four levels shares one kind of key, and within a
 * run the note count rises 3, 6, 8, 10.
 */
#include "exercises/dictation/MELevels.h"

#include "exercises/dictation/CMEStoredOptions.h"

namespace {

constexpr int kLevelsPerKind = 4;
// 3, 6, 8 and 10 notes.
constexpr qint32 kNotesPositions[kLevelsPerKind] = {0, 3, 5, 7};
// Position 19 of the key list is A minor.
constexpr qint32 kAMinor = 19;

struct Kind {
    qint32 choice;
    qint32 keyPosition;
};

constexpr Kind kKinds[] = {
    {CMEStoredOptions::kSelectedKey, 0},       {CMEStoredOptions::kSelectedKey, kAMinor},
    {CMEStoredOptions::kMajorKeys, 0},         {CMEStoredOptions::kMinorKeys, 0},
    {CMEStoredOptions::kMajorAndMinorKeys, 0}, {CMEStoredOptions::kChromatic, 0},
};

} // namespace

namespace MELevels {

MELevel Base()
{
    return {CMEStoredOptions::kSelectedKey, 0, 0};
}

MELevel Preset(int level)
{
    if (level < 1 || level > kLevels)
        return Base();
    // Example: level 6 uses kind (6-1)/4 = 1, A minor as the selected key, and notes position
    // (6-1)%4 = 1, which is 3, six notes.
    const Kind& kind = kKinds[(level - 1) / kLevelsPerKind];
    return {kind.choice, kind.keyPosition, kNotesPositions[(level - 1) % kLevelsPerKind]};
}

} // namespace MELevels
