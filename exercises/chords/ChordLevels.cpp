/*
 * Works out the construction and identification level presets from a per-type table instead of
 * storing each level. Levels first check more leading list items, or more tree groups. Once
 * everything is checked, further levels add inversions one at a time, and the last level allows
 * any accidental. Preset clamps the level and chooses the rule by family.
 */
#include "exercises/chords/ChordLevels.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/ChordKinds.h"
#include "exercises/chords/ChordSelection.h"
#include "generate/CAleaChord.h"

#include <array>

namespace {

constexpr qint32 kAnyAccidental = 2;
constexpr int kHighestInversions = 4;

// Each type's levels; identification starts one item (or group) ahead of construction, so
// that every level offers at least two answers.
struct TypeLevels {
    int testType;
    int levels;
    // Added to the level before counting items, so level 1 of an identification type already
    // checks two items.
    int aheadBy;
};

// Ten entries, construction and identification only; ear training levels come from ChordEarLevels.
constexpr std::array<TypeLevels, 10> kTypes{{
    {TestTypes::TriadConstruction, 7, 0},
    {TestTypes::SeventhConstruction, 11, 0},
    {TestTypes::NinthConstruction, 10, 0},
    {TestTypes::EleventhThirteenthConstruction, 6, 0},
    {TestTypes::MixedChordConstruction, 6, 0},
    {TestTypes::TriadIdentification, 6, 1},
    {TestTypes::SeventhIdentification, 10, 1},
    {TestTypes::NinthIdentification, 9, 1},
    {TestTypes::EleventhThirteenthIdentification, 5, 1},
    {TestTypes::MixedChordIdentification, 6, 0},
}};

const TypeLevels* typeLevels(int testType)
{
    for (const TypeLevels& t : kTypes)
        if (t.testType == testType)
            return &t;
    return nullptr;
}

ChordLevel withInversions(int added, qint32 accidentals)
{
    ChordLevel preset;
    // Inversions start at {1}, so added 2 gives {1, 2, 3}; added is capped at 4, which gives at
    // most {1..5}.
    for (int inversion = 2; inversion <= 1 + qMin(added, kHighestInversions); ++inversion)
        preset.inversions << inversion;
    preset.accidentals = accidentals;
    return preset;
}

// Past the list's end, each level adds an inversion; the last repeats the one before with any
// accidental.
ChordLevel listLevel(const TypeLevels& t, int level, int listSize)
{
    // Example with a 4-item list, 6 levels and aheadBy 1: level 3 checks 4 items, and level 4
    // (wanted 5) adds the first inversion. Level 5 (wanted 6) adds two inversions without double
    // accidentals, and level 6 (wanted 7) subtracts one more to keep those same two with any
    // accidental.
    const int wanted = level + t.aheadBy;
    if (wanted <= listSize) {
        ChordLevel preset;
        preset.items = wanted;
        return preset;
    }
    if (level == t.levels)
        return withInversions(wanted - 1 - listSize, kAnyAccidental);
    return withInversions(wanted - listSize, CAleaChord::kNoDoubleAccidentals);
}

// More groups than the tree has: every group, any accidental.
ChordLevel groupLevel(const TypeLevels& t, int level, int groups)
{
    const int wanted = level + t.aheadBy;
    // More groups than the tree has leaves items at kAll and root position only, with any
    // accidental.
    if (wanted > groups)
        return withInversions(0, kAnyAccidental);
    ChordLevel preset;
    preset.items = wanted;
    return preset;
}

ChordLevel mixedLevel(int level)
{
    // Level 1 gives root position only, and level 5 gives all four inversions. Level 6 keeps the
    // four, because added is capped, but passes kHighestInversions and so allows any accidental.
    const int added = level - 1;
    return withInversions(added, added > kHighestInversions ? kAnyAccidental
                                                            : CAleaChord::kNoDoubleAccidentals);
}

} // namespace

namespace ChordLevels {

int Levels(int testType)
{
    const TypeLevels* t = typeLevels(testType);
    // An unknown type has one level, and Preset gives it the default ChordLevel.
    return t ? t->levels : 1;
}

ChordLevel Preset(int testType, int level)
{
    const TypeLevels* t = typeLevels(testType);
    if (!t)
        return {};
    level = qBound(1, level, t->levels);
    const ChordKinds::Kind kind = ChordKinds::KindOf(testType);
    switch (kind) {
    case ChordKinds::Kind::Mixed:
        return mixedLevel(level);
    case ChordKinds::Kind::Extended:
        return groupLevel(*t, level, int(ChordKinds::Items(kind).size()));
    default:
        // The list size is taken from the tags of the family's items.
        return listLevel(*t, level, int(ChordSelection::NodeTags(kind).size()));
    }
}

} // namespace ChordLevels
