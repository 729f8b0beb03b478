#pragma once

#include <QString>

class QWidget;

// Shows message modally over owner (the main window when none), titled title or, when that is
// empty, with the program title; returns once the box is closed.
void ShowMessage(const QString& message, const QString& title = {}, QWidget* owner = nullptr);

// Asks question modally; yesIsDefault chooses the button Enter presses. True only for yes.
bool AskYesNo(const QString& question, const QString& title = {}, bool yesIsDefault = true,
              QWidget* owner = nullptr);
