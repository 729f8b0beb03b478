#pragma once

#include <QString>

class frmHelp;

// Opens the help of the current language at topic (a path such as "\015\015.htm"), or at its
// contents when topic is empty or has no page. Nothing happens when no help is installed.
void ShowHelp(const QString& topic);

// The help window while it exists, else nullptr.
frmHelp* HelpWindow();
