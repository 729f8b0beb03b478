/*
 * Sets a CAleaInterval generator's note range from a clef and, when options exist, its accidentals
 * and intervals too. UseTheoryOptions applies the register last, so the clef it returns is the one
 * the range was set for.
 */
#include "exercises/intervals/IntervalRegister.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/CIntervalTheoryRecord.h"
#include "generate/CAleaInterval.h"

void UseIntervalRegister(CAleaInterval& generator, int clef)
{
    // A clef that ClefEntryOf does not know gives null, and the generator keeps the range it
    // already had.
    if (const ClefEntry* entry = ClefEntryOf(clef)) {
        generator.setMinMIDIVal(entry->intervalMin);
        generator.setMaxMIDIVal(entry->intervalMax);
    }
}

int UseTheoryOptions(CAleaInterval& generator, const std::optional<CIntervalTheoryRecord>& options)
{
    // Without options the default clef still sets the register and is returned, so the caller can
    // draw a staff for it.
    const int clef = options ? options->clef : Clefs::Default;
    if (options) {
        generator.setAccidentals(options->accidentals);
        generator.setIntervals(options->Intervals());
    }
    UseIntervalRegister(generator, clef);
    return clef;
}
