#include "app/ProgramIcon.h"
#include "app/Startup.h"
#include "midi/IMidiPlatform.h"
#include "midi/backends/DesktopMidiPlatform.h"
#include "text/StepErrorReport.h"
#include "text/TextErrorBox.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("aurilo"));
    InstallProgramIcon();
    InstallTextErrorBox();
    InstallStepErrorReport();
    // The wizard and the keyboard window open devices through it; its soundfont loads on a
    // worker thread, so nothing here waits for it.
    IMidiPlatform::install(CreateDesktopMidiPlatform());
    CStartup startup;
    if (!startup.Main())
        return 0;
    return QApplication::exec();
}
