#include "app/ProgramIcon.h"

#include <QApplication>

QIcon ProgramIcon()
{
    return QIcon(QStringLiteral(":/aurilo/org.aurilo.aurilo.svg"));
}

void InstallProgramIcon()
{
    QApplication::setWindowIcon(ProgramIcon());
    // Desktops that show the desktop entry's icon for a window find the entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.aurilo.aurilo"));
}
