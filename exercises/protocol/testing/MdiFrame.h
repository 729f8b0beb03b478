#pragma once

#include "exercises/protocol/frmExerciseBase.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>

// Framed first and loaded after, as the main window starts an exercise: the frame takes its
// size before the captions arrive.
inline QMdiSubWindow* FrameThenLoad(QMdiArea& mdi, frmExerciseBase* window)
{
    QMdiSubWindow* frame = mdi.addSubWindow(window);
    window->Load();
    frame->show();
    QCoreApplication::processEvents();
    return frame;
}

// How the frame fails to give its window the room its contents need.
inline QStringList FrameFaults(const QMdiSubWindow* frame)
{
    const QWidget* window = frame->widget();
    QStringList faults;
    if (!frame->contentsRect().contains(window->geometry()))
        faults << QStringLiteral("window overflows its frame");
    if (window->width() < window->minimumSizeHint().width() ||
        window->height() < window->minimumSizeHint().height())
        faults << QStringLiteral("window narrower than its contents");
    return faults;
}
