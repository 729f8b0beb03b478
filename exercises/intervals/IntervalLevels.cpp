/*
 * Gives the level presets of interval construction and identification. The level is clamped into
 * range first, and levels 1 to 3 share a growing set of naturals-only, ascending intervals. Higher
 * levels widen the list to the majors, minors and perfects and then to every item, and allow more
 * accidentals; construction also allows both directions.
 */
#include "exercises/intervals/IntervalLevels.h"

#include "exercises/intervals/IntervalList.h"
#include "generate/CAleaInterval.h"

#include <QtGlobal>

namespace {

// These constants use the stored direction values: 1 ascending, 0 both.
constexpr qint32 kAscending = 1;
constexpr qint32 kBoth = 0;

// Levels 1..3 grow from the seconds and thirds; level 4 on builds on the majors, minors and
// perfects or on the whole list.
QList<qint32> firstLevelIds(int level)
{
    // The default serves level 3, the only other value it is called with.
    switch (level) {
    case 1:
        return {2, 3, 5, 6};
    case 2:
        return {2, 3, 5, 6, 9, 12};
    default:
        return {2, 3, 5, 6, 9, 12, 16, 15};
    }
}

} // namespace

namespace IntervalLevels {

IntervalLevel Construction(int level)
{
    // Levels are clamped, so 0 becomes 1 and 12 becomes 8.
    level = qBound(1, level, kConstructionLevels);
    if (level <= 3)
        return {firstLevelIds(level), CAleaInterval::kNaturalsOnly, kAscending};
    switch (level) {
    case 4:
        return {IntervalList::PerfectIds(), CAleaInterval::kNaturalsOnly, kAscending};
    case 5:
        return {IntervalList::PerfectIds(), CAleaInterval::kSingleAccidentals, kAscending};
    case 6:
        // Construction allows both directions from level 6 on, level 7 uses the whole list, and
        // level 8 and above allows any accidentals.
        return {IntervalList::PerfectIds(), CAleaInterval::kSingleAccidentals, kBoth};
    case 7:
        return {IntervalList::AllIds(), CAleaInterval::kSingleAccidentals, kBoth};
    default:
        return {IntervalList::AllIds(), CAleaInterval::kAnyAccidentals, kBoth};
    }
}

IntervalLevel Identification(int level)
{
    // Identification clamps to 7 and stays ascending at every level.
    level = qBound(1, level, kIdentificationLevels);
    if (level <= 3)
        return {firstLevelIds(level), CAleaInterval::kNaturalsOnly, kAscending};
    switch (level) {
    case 4:
        return {IntervalList::PerfectIds(), CAleaInterval::kNaturalsOnly, kAscending};
    case 5:
        return {IntervalList::PerfectIds(), CAleaInterval::kSingleAccidentals, kAscending};
    case 6:
        // Identification goes straight from the majors, minors and perfects to the whole list at
        // level 6.
        return {IntervalList::AllIds(), CAleaInterval::kSingleAccidentals, kAscending};
    default:
        // Level 7, the highest after clamping, allows any accidentals.
        return {IntervalList::AllIds(), CAleaInterval::kAnyAccidentals, kAscending};
    }
}

} // namespace IntervalLevels
