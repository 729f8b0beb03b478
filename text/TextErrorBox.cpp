#include "text/TextErrorBox.h"

#include "text/TextTable.h"

#include <QApplication>
#include <QMessageBox>

void InstallTextErrorBox()
{
    SetTextErrorHook([](const QString& message) {
        QWidget* owner = QApplication::activeWindow();
        QMessageBox::information(owner, AppTitle().isEmpty() ? QStringLiteral("aurilo") : AppTitle(),
                                 message);
    });
}
