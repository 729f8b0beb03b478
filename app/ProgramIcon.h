#pragma once

#include <QIcon>

// The program's icon, the same picture the desktop entry shows.
QIcon ProgramIcon();

// Makes it the icon of every window of the application.
void InstallProgramIcon();
