/*
 * Wires the interval identification options window onto the shared interval options base, with its
 * own level presets and a stretch under the accidentals frame.
 */
#include "exercises/intervals/frmIIOptions.h"

#include "exercises/ExerciseCatalogue.h"

#include <QVBoxLayout>

frmIIOptions::frmIIOptions(QWidget* owner)
    : frmIntervalOptionsBase(TestTypes::IntervalIdentification,
                             IntervalLevels::kIdentificationLevels, owner)
{
    setObjectName(QStringLiteral("frmIIOptions"));
    // The stretch goes below the accidentals frame, so extra height gathers under it instead of
    // spreading the options apart.
    OtherLayout()->addStretch(1);
}

IntervalLevel frmIIOptions::Preset(int level) const
{
    // Each level number is handed to the identification preset table; applying it is the base
    // class's SelectLevel.
    return IntervalLevels::Identification(level);
}
