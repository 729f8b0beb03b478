#pragma once

#include <QtGlobal>

// A stateless front to the received-notes ring; every instance reads the same one.
class CMIDIInput {
public:
    // The next received key number, or 0 when none waits.
    qint32 GetMIDIInput();
    // Forgets every note received before the call.
    void ClearBuf();
};
