#pragma once

#include <QtGlobal>

// What a predefined level of the dictation options selects.
struct MELevel {
    qint32 choice;        // key choice 0..4
    qint32 keyPosition;   // position in the key list, for the selected key
    qint32 notesPosition; // 0 for 3 notes .. 12 for 15
};

// The level presets of melodic dictation (levels 1..24): six kinds of keys, each with 3, 6, 8
// and 10 notes. Any other level gives the base, three notes in C major.
namespace MELevels {

constexpr int kLevels = 24;

MELevel Base();
MELevel Preset(int level);

} // namespace MELevels
