#include "text/MainWindowRef.h"

#include <QPointer>
#include <QWidget>

namespace {
// Guarded so a box opened during shutdown never uses a dead owner.
QPointer<QWidget> g_mainWindow;
} // namespace

void SetMainWindow(QWidget* mainWindow)
{
    g_mainWindow = mainWindow;
}

QWidget* MainWindow()
{
    return g_mainWindow.data();
}

void FocusMainWindow()
{
    if (g_mainWindow) {
        g_mainWindow->activateWindow();
        g_mainWindow->setFocus();
    }
}
