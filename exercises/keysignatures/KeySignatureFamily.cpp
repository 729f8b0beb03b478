/*
 * Pairs each key-signature test type with its windows. Construction and identification share the
 * options window and differ only in the test window.
 */
#include "exercises/keysignatures/KeySignatureFamily.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/keysignatures/frmKSCTest.h"
#include "exercises/keysignatures/frmKSITest.h"
#include "exercises/keysignatures/frmKSOptions.h"

QList<ExerciseWindows> KeySignatureFamilyWindows()
{
    return {
        WindowsFor<frmKSOptions, frmKSCTest>(TestTypes::KeySignatureConstruction),
        WindowsFor<frmKSOptions, frmKSITest>(TestTypes::KeySignatureIdentification),
    };
}
