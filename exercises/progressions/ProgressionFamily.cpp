/*
 * Registers one exercise type, harmonic progression ear training, pairing its options window with
 * its test window.
 */
#include "exercises/progressions/ProgressionFamily.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/progressions/frmHPEOptions.h"
#include "exercises/progressions/frmHPETest.h"

QList<ExerciseWindows> ProgressionFamilyWindows()
{
    return {WindowsFor<frmHPEOptions, frmHPETest>(TestTypes::HarmonicProgressionEarTraining)};
}
