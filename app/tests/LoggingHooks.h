#pragma once

#include "app/Startup.h"
#include "store/CRunState.h"

#include <QStringList>

// Start-up over a program folder that is already configured: the wizard, any system message,
// the welcome box, a failed save and an unusable history are not expected, so each is only written to log.
inline CStartup::Hooks LoggingHooks(QStringList& log)
{
    CStartup::Hooks h;
    h.WizardKeysHeld = [] { return false; };
    h.RunWizard = [&log](CRunState&) {
        log << QStringLiteral("wizard");
        return true;
    };
    h.ShowSystemMessage = [&log](const QString& m) { log << m; };
    h.ShowWelcome = [&log](QWidget*) { log << QStringLiteral("welcome"); };
    h.ReportSaveError = [&log](const CError&, const QString& file) { log << file; };
    h.ReportHistoryUnavailable = [&log](const QString& file, const QString&) {
        log << QStringLiteral("history unavailable: ") + file;
    };
    return h;
}
