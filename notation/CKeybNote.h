#pragma once

#include "theory/CNote.h"

#include <optional>

class INoteReceiver;

// Computer-keyboard note entry: a digit key picks a letter, a letter key its accidental.
// Keys are compared case-sensitively; symbol keys are the shifted digits of a US keyboard.
class CKeybNote {
public:
    INoteReceiver* Notify() const { return m_notify; }
    void setNotify(INoteReceiver* notify) { m_notify = notify; }

    // keyAscii is the character code of a key press; it becomes 0 when the key is consumed.
    void NotifyKey(int& keyAscii);

    const std::optional<CNote>& Pending() const { return m_pending; }

    // Letter 0..6 of a letter key, or none.
    static std::optional<int> LetterForKey(int keyAscii);
    // Accidental -2..2 of an accidental key, or none.
    static std::optional<int> AccidentalForKey(int keyAscii);

private:
    void showPending();

    std::optional<CNote> m_pending;
    INoteReceiver* m_notify = nullptr;
};
