#include "app/help/ShowHelp.h"

#include "app/help/HelpFiles.h"
#include "app/help/frmHelp.h"
#include "text/MainWindowRef.h"

#include <QPointer>

namespace {
// One viewer for the whole program, owned by the main window like the system's viewer was.
QPointer<frmHelp> g_window;
} // namespace

void ShowHelp(const QString& topic)
{
    const QString page = HelpPage(topic);
    if (page.isEmpty())
        return;
    if (!g_window)
        g_window = new frmHelp(MainWindow());
    g_window->ShowPage(page, HelpContentsPage());
    g_window->show();
    g_window->raise();
    g_window->activateWindow();
}

frmHelp* HelpWindow()
{
    return g_window.data();
}
