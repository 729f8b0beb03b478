#include "app/ProgramIcon.h"

#include <QApplication>

QIcon ProgramIcon()
{
    return QIcon(QStringLiteral(":/aurilo/org.aurilo.aurilo.svg"));
}

void InstallProgramIcon()
{
    QApplication::setWindowIcon(ProgramIcon());
}
