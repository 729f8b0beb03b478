/*
 * Lists the window pair for each chord test type. Construction types pair frmCCOptions with
 * frmCCTest, identification types pair it with frmCITest, and ear training types use frmCEOptions
 * with frmCETest. Each loop walks a consecutive run of type numbers.
 */
#include "exercises/chords/ChordFamily.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/frmCCOptions.h"
#include "exercises/chords/frmCCTest.h"
#include "exercises/chords/frmCEOptions.h"
#include "exercises/chords/frmCETest.h"
#include "exercises/chords/frmCITest.h"

QList<ExerciseWindows> ChordFamilyWindows()
{
    QList<ExerciseWindows> windows;
    for (int type = TestTypes::TriadConstruction; type <= TestTypes::MixedChordConstruction; ++type)
        windows << WindowsFor<frmCCOptions, frmCCTest>(type);
    for (int type = TestTypes::TriadIdentification; type <= TestTypes::MixedChordIdentification;
         ++type)
        windows << WindowsFor<frmCCOptions, frmCITest>(type);
    for (int type = TestTypes::TriadEarTraining; type <= TestTypes::MixedChordEarTraining; ++type)
        windows << WindowsFor<frmCEOptions, frmCETest>(type);
    return windows;
}
