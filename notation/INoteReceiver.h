#pragma once

#include "base/LogCategories.h"
#include "base/RunStep.h"

#include <QString>

class CNote;

// A window that takes notes from the staff, the note menu or the computer keyboard.
// Every note entry ends here, so the exercise logic does not care where a note came from.
class INoteReceiver {
public:
    virtual ~INoteReceiver() = default;
    // The note may be adjusted in place by the receiver (placed in its register).
    virtual void notNotifyNote(CNote& note) = 0;
    // A note-menu command other than an accidental: 6 Cancel, 7 Delete.
    virtual void notNotifyCmd(int index) { (void)index; }
    // A text for the window's status line.
    virtual void NotifyStatus(const QString& text) { (void)text; }
};

// Receivers' own failures never reach the entry objects, which stay ready for the next key or
// click; they are logged with the entry that called.
template <class F> void guardedNotify(const char* entry, F&& call)
{
    RunStep({lcNotation(), entry, "notify"}, std::forward<F>(call));
}
