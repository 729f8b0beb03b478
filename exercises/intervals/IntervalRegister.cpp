#include "exercises/intervals/IntervalRegister.h"

#include "exercises/ExerciseCatalogue.h"
#include "generate/CAleaInterval.h"

void UseIntervalRegister(CAleaInterval& generator, int clef)
{
    if (const ClefEntry* entry = ClefEntryOf(clef)) {
        generator.setMinMIDIVal(entry->intervalMin);
        generator.setMaxMIDIVal(entry->intervalMax);
    }
}
