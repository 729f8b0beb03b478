#pragma once

class frmMain;

// Registers the starter of every exercise family that exists, so its menu entries, navigator
// leaves and toolbar buttons come alive; the main window hosts what they open.
void RegisterExerciseStarters(frmMain& main);
