/*
 * Builds the family flag sets once, as namespace constants, and indexes fixed preset tables by
 * level for construction and identification. Each preset pairs a family selection with a KeySide
 * accidentals index and a limitKey flag. Ear training instead picks its six flags with a switch,
 * because its boxes do not follow the Family order.
 */
#include "exercises/scales/ScaleLevels.h"

#include "exercises/keysignatures/KeySide.h"
#include "exercises/scales/ScaleFamilies.h"

namespace {

using namespace ScaleFamilies;

constexpr int kSharp = KeySide::kSharpIndex;
constexpr int kFlat = KeySide::kFlatIndex;
constexpr int kAny = KeySide::kAnyIndex;

// Starts with all kCount boxes cleared and sets only the listed families, so every flag list
// follows the Family order the options store.
QList<bool> boxes(std::initializer_list<Family> checked)
{
    QList<bool> flags(kCount, false);
    for (const Family family : checked)
        flags[family] = true;
    return flags;
}

// Each set below adds families to the one before it, except that the first two split majors and
// minors; levels move through them in this order.
const QList<bool> kMajors = boxes({Majors});
const QList<bool> kMinors = boxes({Minors});
const QList<bool> kMajorMinor = boxes({Majors, Minors});
const QList<bool> kPentatonic = boxes({Majors, Minors, Pentatonic});
const QList<bool> kJazz = boxes({Majors, Minors, Pentatonic, Jazz});
const QList<bool> kOthers = boxes({Majors, Minors, Pentatonic, Jazz, WholeTones, Diminished});
const QList<bool> kAll = boxes({Majors, Minors, Pentatonic, Gregorian, Jazz, WholeTones, Diminished});

} // namespace

namespace ScaleLevels {

ScaleLevel Construction(int level)
{
    static const ScaleLevel kPresets[kConstructionLevels] = {
        {kMajors, kSharp, true},      {kMajors, kFlat, true},       {kMajors, kAny, true},
        {kMinors, kSharp, true},      {kMinors, kFlat, true},       {kMinors, kAny, true},
        {kMajorMinor, kAny, true},    {kMajorMinor, kAny, false},   {kPentatonic, kAny, true},
        {kPentatonic, kAny, false},   {kJazz, kAny, true},          {kJazz, kAny, false},
        {kOthers, kAny, false},       {kAll, kAny, false},
    };
    // Level 1 maps to index 0. An out-of-range level returns the same values as level 1: majors on
    // sharp keys, limited.
    if (level < 1 || level > kConstructionLevels)
        return {kMajors, kSharp, true};
    return kPresets[level - 1];
}

ScaleLevel Identification(int level)
{
    static const ScaleLevel kPresets[kIdentificationLevels] = {
        {kMajorMinor, kSharp, true}, {kMajorMinor, kFlat, true},  {kMajorMinor, kAny, true},
        {kMajorMinor, kAny, false},  {kPentatonic, kAny, true},   {kPentatonic, kAny, false},
        {kJazz, kAny, true},         {kJazz, kAny, false},        {kOthers, kAny, false},
        {kAll, kAny, false},
    };
    // As in Construction, an out-of-range level falls back to level 1's values: majors and minors
    // on sharp keys.
    if (level < 1 || level > kIdentificationLevels)
        return {kMajorMinor, kSharp, true};
    return kPresets[level - 1];
}

QList<bool> EarTraining(int level)
{
    // Majors and minors, pentatonic, Gregorian, jazz, whole tones, diminished.
    switch (level) {
    case 2:
        return {true, true, false, false, false, false};
    case 3:
        return {true, true, false, true, false, false};
    case 4:
        return {true, true, false, true, true, true};
    // Level 1, and any other unlisted number including 0, gives only the first box; frmSEOptions
    // passes 0 for its reset.
    default:
        return {true, false, false, false, false, false};
    }
}

} // namespace ScaleLevels
