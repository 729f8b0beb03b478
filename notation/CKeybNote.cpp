/*
 * Turns key presses into notes in two strokes. A letter key starts a pending note, and an
 * accidental key finishes it and sends it to the receiver. NotifyKey does both lookups and keeps
 * the pending note between calls. The receiver sees the pending note's name through NotifyStatus
 * and the finished note once through notNotifyNote.
 */
#include "notation/CKeybNote.h"

#include "notation/INoteReceiver.h"

std::optional<int> CKeybNote::LetterForKey(int keyAscii)
{
    switch (keyAscii) {
    case '1':
    case '!':
    // '8' and '*' give letter 0 as well as '1' and '!', so letter 0 has two keys on each shift
    // level.
    case '8':
    case '*':
        return 0;
    case '2':
    case '@':
        return 1;
    case '3':
    case '#':
        return 2;
    case '4':
    case '$':
        return 3;
    case '5':
    case '%':
        return 4;
    case '6':
    case '^':
        return 5;
    case '7':
    case '&':
        return 6;
    default:
        return std::nullopt;
    }
}

std::optional<int> CKeybNote::AccidentalForKey(int keyAscii)
{
    switch (keyAscii) {
    case 'n':
    case 'N':
        return 0;
    case 's':
        return 1;
    case 'S':
        return 2;
    case 'f':
    case 'b':
        return -1;
    case 'F':
    case 'B':
        return -2;
    default:
        return std::nullopt;
    }
}

void CKeybNote::showPending()
{
    // With nothing pending, or no receiver, nothing is shown.
    if (m_pending && m_notify) {
        const QString name = m_pending->Name();
        guardedNotify("CKeybNote", [&] { m_notify->NotifyStatus(name); });
    }
}

void CKeybNote::NotifyKey(int& keyAscii)
{
    if (const std::optional<int> letter = LetterForKey(keyAscii)) {
        // A new letter key replaces any pending note, so only the last letter before an accidental
        // counts.
        m_pending = CNote();
        m_pending->setNote(*letter);
        keyAscii = 0;
        showPending();
        return;
    }
    const std::optional<int> accidental = AccidentalForKey(keyAscii);
    if (accidental && m_pending) {
        CNote note = *m_pending;
        note.setAccidental(*accidental);
        // The pending note is cleared before the receiver hears of it, so the next accidental key
        // does nothing until a new letter key comes.
        m_pending.reset();
        keyAscii = 0;
        if (m_notify)
            guardedNotify("CKeybNote", [&] { m_notify->notNotifyNote(note); });
        return;
    }
    // An accidental key with no pending note is left unconsumed and shows nothing. Any other key
    // shows the pending name again and is also left unconsumed.
    if (!accidental)
        showPending();
}
