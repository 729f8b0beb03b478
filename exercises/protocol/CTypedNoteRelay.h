#pragma once

#include "notation/INoteReceiver.h"

#include <functional>

class CNote;

// Stands between the computer-keyboard note entry and an exercise window, so the window can
// tell a typed note (whose octave is no choice of the user's) from one placed on the staff.
class CTypedNoteRelay : public INoteReceiver {
public:
    using NoteHandler = std::function<void(CNote&)>;
    using StatusHandler = std::function<void(const QString&)>;

    CTypedNoteRelay(NoteHandler onNote, StatusHandler onStatus)
        : m_onNote(std::move(onNote)), m_onStatus(std::move(onStatus))
    {
    }

    void notNotifyNote(CNote& note) override
    {
        if (m_onNote)
            m_onNote(note);
    }
    void NotifyStatus(const QString& text) override
    {
        if (m_onStatus)
            m_onStatus(text);
    }

private:
    NoteHandler m_onNote;
    StatusHandler m_onStatus;
};
