#pragma once

#include "score/ItemReport.h"

#include <QList>
#include <QString>

#include <memory>

class CNoteMenu;
class CScore;
class IExerciseKeyboard;
class QMdiArea;
class QWidget;

// What the exercises need of the main window: knowing the running exercise, taking its score,
// placing it in the frame and below the keyboard window, the staff's note pop-up and the
// keyboard window. The main window implements it; the exercises never see the application.
class IExerciseHost {
public:
    virtual ~IExerciseHost() = default;

    // Called by every exercise window at the end of its loading.
    virtual void NotifyStartTest(QWidget* exerciseWindow) = 0;
    // Called by every exercise window while it unloads.
    virtual void NotifyEndTest() = 0;
    virtual bool TestRunning() const = 0;
    // Passes a typed character to the running exercise.
    virtual void SendKey2Test(const QString& text) = 0;
    // Takes a finished exercise's score to the score window.
    virtual void AddScore(std::shared_ptr<CScore> score) = 0;
    // The same with the items its questions asked, which the practice history keeps too.
    virtual void AddScore(std::shared_ptr<CScore> score, const QList<ItemReport>& items)
    {
        (void)items;
        AddScore(std::move(score));
    }
    // Puts window's top left corner at the keyboard window's bottom left corner.
    virtual void WinBelowKeyb(QWidget* window) = 0;
    // Enlarges the main window, as far as the screen allows, until window's frame is seen whole.
    virtual void MakeRoomFor(QWidget* window) = 0;
    // Brings menus and toolbar in line with what runs.
    virtual void UIChange() = 0;
    // The staff's note pop-up menu (mnuNote), or none.
    virtual CNoteMenu* NoteMenu() const = 0;
    // Where exercise windows open; none shows them as windows of their own.
    virtual QMdiArea* mdiArea() const = 0;
    // The keyboard window as the exercises see it, or none.
    virtual IExerciseKeyboard* ExerciseKeyboard() const = 0;
};
