#pragma once

#include <QList>

#include <functional>

class IExerciseHost;
class IExerciseKeyboard;
class QWidget;
class frmExerciseBase;
class frmOptionsBase;

// Makes a family's options window, owned by owner.
using OptionsWindowMaker = std::function<frmOptionsBase*(QWidget* owner)>;
// Makes a family's exercise window over its loaded options window.
using ExerciseWindowMaker = std::function<frmExerciseBase*(
    IExerciseHost& host, IExerciseKeyboard* keyboard, frmOptionsBase* options)>;

// The main window's starting routine: loads the options window, writes its TestType when type
// is not -1, shows it modally when the current profile wants the options first, then opens the
// exercise window in the host's MDI area and loads it. Returns the exercise window, or none
// when the user cancelled. Failures are thrown for the caller to report.
frmExerciseBase* DoTest(IExerciseHost& host, const OptionsWindowMaker& makeOptions,
                        const ExerciseWindowMaker& makeExercise, int type);

// Opens a type's options window modally over the main window, on its own, and stores what the
// user confirms with OK. Failures are thrown for the caller to report.
void EditOptions(const OptionsWindowMaker& makeOptions, int type);

// The pair of windows that carries out one exercise type.
struct ExerciseWindows {
    int testType = 0;
    OptionsWindowMaker makeOptions;
    ExerciseWindowMaker makeExercise;
};

// A family's pair of window classes for one type: TOptions(QWidget* owner) and
// TExercise(IExerciseHost&, IExerciseKeyboard*, TOptions*).
template <class TOptions, class TExercise> ExerciseWindows WindowsFor(int testType)
{
    return {testType, [](QWidget* owner) { return new TOptions(owner); },
            [](IExerciseHost& host, IExerciseKeyboard* keyboard, frmOptionsBase* options) {
                return new TExercise(host, keyboard, static_cast<TOptions*>(options));
            }};
}

// The starting routine for a family's pair of window classes.
template <class TOptions, class TExercise> frmExerciseBase* DoTest(IExerciseHost& host, int type)
{
    const ExerciseWindows windows = WindowsFor<TOptions, TExercise>(type);
    return DoTest(host, windows.makeOptions, windows.makeExercise, type);
}

// Whether the options window is shown before each exercise: the current profile's EditOpts,
// true before a profile exists.
bool EditOptsWanted();
