#pragma once

class CNote;

// A window that takes the keys played on the on-screen keyboard (mouse or computer keyboard).
class IKbdNoteReceiver {
public:
    virtual ~IKbdNoteReceiver() = default;
    // The receiver may change or replace the note; the keyboard keeps what it leaves there.
    virtual void kbNotifyNote(CNote& note) = 0;
};
