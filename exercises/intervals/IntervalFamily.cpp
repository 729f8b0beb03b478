/*
 * Lists the four interval test types, each with its options window and test window. Melodic and
 * harmonic ear training use the same pair of window classes, registered under two types.
 */
#include "exercises/intervals/IntervalFamily.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/frmICOptions.h"
#include "exercises/intervals/frmICTest.h"
#include "exercises/intervals/frmIEOptions.h"
#include "exercises/intervals/frmIETest.h"
#include "exercises/intervals/frmIIOptions.h"
#include "exercises/intervals/frmIITest.h"

QList<ExerciseWindows> IntervalFamilyWindows()
{
    // Each entry ties one test type to its window pair through WindowsFor.
    return {
        WindowsFor<frmICOptions, frmICTest>(TestTypes::IntervalConstruction),
        WindowsFor<frmIIOptions, frmIITest>(TestTypes::IntervalIdentification),
        WindowsFor<frmIEOptions, frmIETest>(TestTypes::MelodicIntervalEarTraining),
        WindowsFor<frmIEOptions, frmIETest>(TestTypes::HarmonicIntervalEarTraining),
    };
}
