/*
 * Pairs each harmonic-function test type with its window types: the shared options window and a
 * construction or identification test window.
 */
#include "exercises/functions/FunctionFamily.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/frmCFCTest.h"
#include "exercises/functions/frmCFITest.h"
#include "exercises/functions/frmCFOptions.h"

QList<ExerciseWindows> FunctionFamilyWindows()
{
    return {
        WindowsFor<frmCFOptions, frmCFCTest>(TestTypes::HarmonicFunctionConstruction),
        WindowsFor<frmCFOptions, frmCFITest>(TestTypes::HarmonicFunctionIdentification),
    };
}
