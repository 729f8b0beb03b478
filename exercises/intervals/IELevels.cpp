/*
 * Maps an ear-training level number to a preset of interval IDs, direction and compound flag.
 * Levels 1 to 7 add intervals around the fifth and the octave, levels 8 and 9 drop the octave, and
 * levels 10 to 13 check every item but the octave. Level 12 allows both directions for melodic
 * intervals, and level 13 turns on compound intervals.
 */
#include "exercises/intervals/IELevels.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/IEIntervalList.h"

namespace IELevels {

namespace {

QList<qint32> allButTheOctave()
{
    QList<qint32> ids = IEIntervalList::PerfectIds();
    // This leaves 11 of the 12 IDs.
    ids.removeAll(IEIntervalList::kOctaveId);
    return ids;
}

QList<qint32> levelIds(int level)
{
    switch (level) {
    case 1:
        return {12, 22};
    case 2:
        return {3, 12, 22};
    case 3:
        return {3, 6, 12, 22};
    case 4:
        return {3, 6, 9, 12, 22};
    case 5:
        return {3, 6, 9, 12, 15, 22};
    case 6:
        return {3, 6, 9, 12, 15, 18, 22};
    case 7:
        return {2, 3, 6, 9, 12, 15, 18, 22};
    case 8:
        // From level 8 on, the octave is no longer in the set.
        return {2, 3, 5, 6, 9, 12, 15, 18};
    case 9:
        return {2, 3, 5, 6, 9, 12, 15, 16, 18};
    case 10:
    case 11:
    case 12:
    case 13:
        return allButTheOctave();
    default:
        // Levels outside 1 to 13 select nothing.
        return {};
    }
}

} // namespace

Preset ForLevel(int level, int testType)
{
    Preset preset;
    preset.ids = levelIds(level);
    // Only a melodic level 12 sets direction 0 (both); a harmonic level 12 stays ascending.
    if (level == 12 && testType == TestTypes::MelodicIntervalEarTraining)
        preset.direction = 0;
    // Compound intervals are on only at level 13.
    preset.compound = level == 13;
    return preset;
}

} // namespace IELevels
