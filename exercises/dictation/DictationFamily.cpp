/*
 * Lists the melodic dictation test type with its options window frmMEOptions and its test window
 * frmMETest.
 */
#include "exercises/dictation/DictationFamily.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/dictation/frmMEOptions.h"
#include "exercises/dictation/frmMETest.h"

QList<ExerciseWindows> DictationFamilyWindows()
{
    return {WindowsFor<frmMEOptions, frmMETest>(TestTypes::MelodicDictation)};
}
