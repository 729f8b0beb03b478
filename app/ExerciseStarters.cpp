/*
 * Wires each exercise family's windows into the exercise registry. For every type it stores the
 * options-window maker, then a starter that runs DoTest on the main window with that type's two
 * makers and the window type from the start request. The starters reach the main window through a
 * QPointer, so a starter called after the window is gone does nothing.
 */
#include "app/ExerciseStarters.h"

#include "app/CExerciseRegistry.h"
#include "app/frmMain.h"
#include "exercises/chords/ChordFamily.h"
#include "exercises/dictation/DictationFamily.h"
#include "exercises/functions/FunctionFamily.h"
#include "exercises/intervals/IntervalFamily.h"
#include "exercises/keysignatures/KeySignatureFamily.h"
#include "exercises/progressions/ProgressionFamily.h"
#include "exercises/protocol/ExerciseStarter.h"
#include "exercises/scales/ScaleFamily.h"

#include <QPointer>

namespace {

void registerWindows(frmMain& main, const QList<ExerciseWindows>& family)
{
    // A guarded pointer is used because the starters live on in the static registry after this
    // call returns.
    QPointer<frmMain> host = &main;
    for (const ExerciseWindows& windows : family) {
        ExerciseRegistry().RegisterOptions(windows.testType, windows.makeOptions);
        // windows is captured by value, so each type's starter keeps its own pair of makers.
        RegisterExercise(windows.testType, [host, windows](const ExerciseStart& start) {
            if (host)
                DoTest(*host, windows.makeOptions, windows.makeExercise, start.windowType);
        });
    }
}

} // namespace

void RegisterExerciseStarters(frmMain& main)
{
    // One line per family: its registration names its types and windows.
    registerWindows(main, IntervalFamilyWindows());
    // Order matters only where two families list the same type: the later registration replaces
    // the earlier starter.
    registerWindows(main, ProgressionFamilyWindows());
    registerWindows(main, FunctionFamilyWindows());
    registerWindows(main, ChordFamilyWindows());
    registerWindows(main, KeySignatureFamilyWindows());
    registerWindows(main, ScaleFamilyWindows());
    registerWindows(main, DictationFamilyWindows());
}
