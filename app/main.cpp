#include "app/frmMain.h"
#include "text/TextErrorBox.h"
#include "text/TextTable.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("aurilo"));
    InstallTextErrorBox();
    LoadAppTitle();
    frmMain main;
    main.show();
    return QApplication::exec();
}
