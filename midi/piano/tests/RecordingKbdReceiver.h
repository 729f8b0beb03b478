#pragma once

#include "midi/piano/IKbdNoteReceiver.h"
#include "theory/CNote.h"

#include <QList>

#include <functional>
#include <stdexcept>

// Keeps every note the keyboard hands over; can rewrite it or fail like a real window might.
struct RecordingKbdReceiver : IKbdNoteReceiver {
    QList<CNote> notes;
    std::function<void(CNote&)> rewrite;
    bool failing = false;

    void kbNotifyNote(CNote& note) override
    {
        notes.append(note);
        if (rewrite)
            rewrite(note);
        if (failing)
            throw std::runtime_error("receiver failed");
    }
};
