/*
 * Maps a level number to its preset family mask, scale choice and key limit from a fixed table of
 * eighteen entries.
 */
#include "exercises/functions/FunctionLevels.h"

#include "exercises/functions/CFunctionRecord.h"

#include <QtGlobal>

#include <array>

namespace {

constexpr qint32 kMajors = CFunctionRecord::kMajors;
constexpr qint32 kMinors = CFunctionRecord::kMinors;
constexpr qint32 kBoth = CFunctionRecord::kBoth;

// Entries are in level order, so level n sits at index n - 1.
constexpr std::array<FunctionLevel, FunctionLevels::kCount> kLevels{{
    {0x01, kMajors, true}, {0x01, kMinors, true}, {0x01, kBoth, false}, // triads
    {0x02, kMajors, true}, {0x02, kMinors, true}, {0x03, kBoth, false}, // sevenths
    {0x04, kMajors, true}, {0x04, kMinors, true}, {0x07, kBoth, false}, // secondary dominants
    {0x08, kMajors, true}, {0x08, kMinors, true}, {0x0F, kBoth, false}, // secondary dim. 7ths
    {0x10, kMajors, true}, {0x10, kMinors, true}, {0x1F, kBoth, false}, // augmented sixths
    {0x20, kMajors, true}, {0x20, kMinors, true}, {0x3F, kBoth, false}, // Neapolitan sixth
}};

} // namespace

FunctionLevel FunctionLevels::Preset(int level)
{
    // The level is clamped first, so level 0 reads entry 0 and level 25 reads entry 17: every
    // family (0x3F), both scale choices, and no key limit.
    return kLevels[qBound(1, level, kCount) - 1];
}
