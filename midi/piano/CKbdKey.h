#pragma once

// One key of the on-screen keyboard: where its parts lie (pixels, inclusive edges) and how it is
// drawn. Black keys have no lower part (both lower edges -1).
struct CKbdKey {
    int upperLeft = 0;
    int upperRight = 0;
    int lowerLeft = -1;
    int lowerRight = -1;
    int midiVal = 0;
    bool down = false; // drawn pressed
    bool held = false; // kept pressed by HoldKey until ClearKeys

    bool isBlack() const { return lowerRight < 0; }
};
