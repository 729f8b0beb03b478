#pragma once

// A window that follows a playback of the keyboard window's player. Each notification is
// registered on its own (NotifySeqStep, NotifySeqEnd), so a receiver overrides what it uses.
class ISeqReceiver {
public:
    virtual ~ISeqReceiver() = default;
    // After the events of step (1-based) have been sent.
    virtual void NotifySeqStep(int step) { (void)step; }
    // When a playback ends by itself; never after EndSequence called from outside.
    virtual void NotifySeqEnd() {}
};
