/*
 * Registers one starter per construction tool. Each starter builds the tool over the main window's
 * exercise keyboard, puts it in a frame of the main window's MDI area, and loads it there.
 */
#include "app/ToolStarters.h"

#include "app/CToolRegistry.h"
#include "app/frmMain.h"
#include "app/tools/frmCCTool.h"
#include "app/tools/frmICTool.h"
#include "app/tools/frmSCTool.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

// The tool opens in its own frame of the main window and loads there.
template <class Tool> void registerTool(frmMain& main, ToolKind kind)
{
    // The starter keeps only a guarded pointer to the main window. A call after that window is
    // gone returns null and builds nothing.
    QPointer<frmMain> host = &main;
    RegisterTool(kind, [host](QWidget*) -> QWidget* {
        if (!host)
            return nullptr;
        auto* tool = new Tool(*host, host->ExerciseKeyboard());
        QMdiSubWindow* frame = host->mdiArea()->addSubWindow(tool);
        frame->setAttribute(Qt::WA_DeleteOnClose);
        tool->Load();
        return tool;
    });
}

} // namespace

void RegisterToolStarters(frmMain& main)
{
    registerTool<frmICTool>(main, ToolKind::Interval);
    registerTool<frmCCTool>(main, ToolKind::Chord);
    registerTool<frmSCTool>(main, ToolKind::Scale);
}
