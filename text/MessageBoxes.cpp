/*
 * Opens the plain and yes/no boxes modally over the given owner or the registered main window,
 * using the program title when the caption is empty.
 */
#include "text/MessageBoxes.h"

#include "text/MainWindowRef.h"
#include "text/TextTable.h"
#include "text/frmMessBox.h"
#include "text/frmYesNoBox.h"

namespace {

QString captionOr(const QString& title)
{
    return title.isEmpty() ? AppTitle() : title;
}

} // namespace

void ShowMessage(const QString& message, const QString& title, QWidget* owner)
{
    frmMessBox box(owner ? owner : MainWindow());
    box.setWindowTitle(captionOr(title));
    box.setMessage(message);
    box.exec();
}

bool AskYesNo(const QString& question, const QString& title, bool yesIsDefault, QWidget* owner)
{
    frmYesNoBox box(owner ? owner : MainWindow());
    box.setWindowTitle(captionOr(title));
    box.setMessage(question);
    box.setYesDefault(yesIsDefault);
    box.exec();
    // Read after exec returns, once the user has closed the box.
    return box.Yes();
}
