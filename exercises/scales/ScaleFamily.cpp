/*
 * Lists the scale family's three exercise types with the options and test windows that run each.
 * Construction and identification share frmSOptions; ear training has its own options window.
 */
#include "exercises/scales/ScaleFamily.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/scales/frmSCTest.h"
#include "exercises/scales/frmSEOptions.h"
#include "exercises/scales/frmSETest.h"
#include "exercises/scales/frmSITest.h"
#include "exercises/scales/frmSOptions.h"

QList<ExerciseWindows> ScaleFamilyWindows()
{
    return {
        WindowsFor<frmSOptions, frmSCTest>(TestTypes::ScaleConstruction),
        WindowsFor<frmSOptions, frmSITest>(TestTypes::ScaleIdentification),
        WindowsFor<frmSEOptions, frmSETest>(TestTypes::ScaleEarTraining),
    };
}
