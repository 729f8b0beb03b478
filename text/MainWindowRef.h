#pragma once

class QWidget;

// The owner boxes fall back to when a caller names none; the main window registers itself here.
void SetMainWindow(QWidget* mainWindow);
QWidget* MainWindow();

// Hands the focus back to the main window after a report, as every failing procedure does.
void FocusMainWindow();
