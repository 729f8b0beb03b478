/*
 * Starts an exercise type, or only edits its options. The options window is made and loaded;
 * depending on the profile, it is shown modally. Once confirmed, the exercise window is built over
 * it, framed in the host's MDI area when there is one, loaded and shown. Scope guards delete or
 * unload the options window when a step throws.
 */
#include "exercises/protocol/ExerciseStarter.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/IExerciseHost.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "store/CRunState.h"
#include "text/MainWindowRef.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScopeGuard>

namespace {

bool optionsConfirmed(frmOptionsBase& options)
{
    // When the profile wants the options first, OK in the modal window decides; otherwise the
    // options window decides whether to start unseen.
    if (EditOptsWanted()) {
        options.exec();
        return options.OK();
    }
    return options.StartsWithoutShowing();
}

QWidget* openInFrame(IExerciseHost& host, frmExerciseBase* window)
{
    QMdiArea* mdi = host.mdiArea();
    // Without an MDI area the exercise window is returned unframed and shows as a window of its
    // own.
    if (!mdi)
        return window;
    QMdiSubWindow* frame = mdi->addSubWindow(window);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    return frame;
}

} // namespace

bool EditOptsWanted()
{
    const auto profile = RunState().CurrentUserProf();
    // Before a profile exists, the options are shown.
    return profile ? profile->EditOpts() : true;
}

frmExerciseBase* DoTest(IExerciseHost& host, const OptionsWindowMaker& makeOptions,
                        const ExerciseWindowMaker& makeExercise, int type)
{
    QPointer<frmOptionsBase> options = makeOptions(MainWindow());
    // A start that fails on the way leaves no options window behind; the caller reports it.
    auto dropOptions = qScopeGuard([&options] {
        if (options)
            options->deleteLater();
    });
    options->Load();
    if (type != -1)
        options->setTestType(type);
    if (!optionsConfirmed(*options)) {
        // The guard is dismissed because Unload below takes the options window away itself.
        dropOptions.dismiss();
        options->Unload();
        host.UIChange();
        FocusMainWindow();
        return nullptr;
    }
    QCoreApplication::processEvents();
    QPointer<frmExerciseBase> window = makeExercise(host, host.ExerciseKeyboard(), options);
    QWidget* frame = openInFrame(host, window);
    // Load may close the window; the QPointer then reads null, and nothing is shown.
    window->Load();
    // A start that already ended (a failed set-up closing itself) shows nothing.
    if (window && !window->Closed())
        frame->show();
    // From here the exercise window owns the options window and unloads it when the exercise
    // finishes.
    dropOptions.dismiss();
    return window;
}

void EditOptions(const OptionsWindowMaker& makeOptions, int type)
{
    QPointer<frmOptionsBase> options = makeOptions(MainWindow());
    // Unload stores the record when OK was pressed and deletes the window.
    auto unload = qScopeGuard([&options] {
        if (options)
            options->Unload();
    });
    options->Load();
    if (TypeWrittenAfterLoading(type))
        options->setTestType(type);
    options->exec();
}
