#pragma once

class frmMain;

// Registers the three construction tools, so the Learn menus open them in the main window.
void RegisterToolStarters(frmMain& main);
