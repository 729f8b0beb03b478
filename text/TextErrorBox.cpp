#include "text/TextErrorBox.h"

#include "text/MainWindowRef.h"
#include "text/MessageBoxes.h"
#include "text/TextTable.h"

#include <QApplication>

void InstallTextErrorBox()
{
    SetTextErrorHook([](const QString& message) {
        // The box loads its own caption from the table: a miss there must not open another box.
        static bool showing = false;
        if (showing || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return;
        showing = true;
        ShowMessage(message, QString(), MainWindow());
        showing = false;
    });
}
