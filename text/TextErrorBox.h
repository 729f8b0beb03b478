#pragma once

// Routes text-table misses to the plain message box, titled with the program title and
// owned by the main window.
void InstallTextErrorBox();
