#pragma once

// Shows text-table misses in a plain message box over the active window.
void InstallTextErrorBox();
