#pragma once

#include <QString>

class QWidget;

// The system message box titled with the program title, modal over owner (the main window when
// none); returns once it is closed.
void SystemMessage(const QString& text, QWidget* owner = nullptr);
