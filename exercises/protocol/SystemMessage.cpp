/*
 * Shows a plain-text information box with one OK button, modal over the owner or the main window.
 */
#include "exercises/protocol/SystemMessage.h"

#include "text/MainWindowRef.h"
#include "text/TextTable.h"

#include <QMessageBox>

void SystemMessage(const QString& text, QWidget* owner)
{
    QMessageBox box(QMessageBox::Information, AppTitle(), text, QMessageBox::Ok,
                    owner ? owner : MainWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
