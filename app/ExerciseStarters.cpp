#include "app/ExerciseStarters.h"

#include "app/CExerciseRegistry.h"
#include "app/frmMain.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/frmICOptions.h"
#include "exercises/intervals/frmICTest.h"
#include "exercises/intervals/frmIEOptions.h"
#include "exercises/intervals/frmIETest.h"
#include "exercises/intervals/frmIIOptions.h"
#include "exercises/intervals/frmIITest.h"
#include "exercises/protocol/ExerciseStarter.h"

#include <QPointer>

namespace {

template <class TOptions, class TExercise>
void registerPair(frmMain& main, int testType)
{
    QPointer<frmMain> host = &main;
    RegisterExercise(testType, [host](const ExerciseStart& start) {
        if (host)
            DoTest<TOptions, TExercise>(*host, start.windowType);
    });
}

} // namespace

void RegisterExerciseStarters(frmMain& main)
{
    registerPair<frmICOptions, frmICTest>(main, TestTypes::IntervalConstruction);
    registerPair<frmIIOptions, frmIITest>(main, TestTypes::IntervalIdentification);
    registerPair<frmIEOptions, frmIETest>(main, TestTypes::MelodicIntervalEarTraining);
    registerPair<frmIEOptions, frmIETest>(main, TestTypes::HarmonicIntervalEarTraining);
}
