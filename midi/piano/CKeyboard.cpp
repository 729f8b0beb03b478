/*
 * Turns mouse presses and typed characters into key presses. PressKey fills the shared current
 * note, sounds and draws it as the mode allows, then hands it to the receiver. MouseUp releases
 * only what a press left in play mode. A typed note takes two characters, a note key and then an
 * accidental; the first waits in m_pendingNote.
 */
#include "midi/piano/CKeyboard.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "midi/CMIDI.h"
#include "midi/piano/IKbdNoteReceiver.h"

#include <optional>

namespace {

constexpr int kAllNotesOff = 123;

// The note a typed key selects before its accidental, 0 for keys that select none.
int typedNote(QChar c)
{
    static const QString digits = QStringLiteral("12345678");
    static const QString letters = QStringLiteral("qwertyui");
    static constexpr int scale[8] = {0, 2, 4, 5, 7, 9, 11, 12};
    // For example, '3' gives 60 + 4 = 64 and 'Y' gives 72 + 9 = 81. An unknown key returns 0, so
    // nothing is left pending.
    if (const int i = digits.indexOf(c); i >= 0)
        return 60 + scale[i];
    if (const int i = letters.indexOf(c.toLower()); i >= 0)
        return 72 + scale[i];
    return 0;
}

// The accidental a typed key gives a pending note; nullopt cancels it.
std::optional<int> typedAccidental(QChar c)
{
    switch (c.unicode()) {
    case 's':
        return 1;
    case 'S':
        return 2;
    case 'b':
    case 'f':
        return -1;
    case 'B':
    case 'F':
        return -2;
    case 'n':
        return 0;
    default:
        return std::nullopt;
    }
}

} // namespace

void CKeyboard::ShowNote(int lMIDIVal, bool bShow)
{
    drawn(m_keys.ShowNote(lMIDIVal, bShow));
}

void CKeyboard::HoldKey(int lMIDIVal)
{
    drawn(m_keys.HoldKey(lMIDIVal));
}

void CKeyboard::ClearKeys()
{
    m_keys.ClearKeys();
    if (m_onDraw)
        m_onDraw(-1);
}

void CKeyboard::PressKey(int lMIDIVal)
{
    if (m_mode != kSilent) {
        m_note.setMIDIVal(lMIDIVal);
        m_note.setChannel(m_channel);
        m_note.setVolume(m_volume);
        if (m_mode == kPlay)
            send([this](CMIDI& midi) { midi.NoteOn(m_note); });
        ShowNote(lMIDIVal, true);
    }
    if (m_notify) {
        // The receiver's trouble is its own; the keyboard stays ready for the next key.
        RunStep({lcMidi(), "CKeyboard", "kbNotifyNote"}, [this] { m_notify->kbNotifyNote(m_note); });
    }
}

void CKeyboard::MouseDown(int x, int y)
{
    const int index = m_keys.KeyAt(x, y);
    m_pressedKey = index < 0 ? -1 : m_keys.Key(index).midiVal;
    if (m_pressedKey >= 0)
        PressKey(m_pressedKey);
}

void CKeyboard::MouseUp()
{
    // In show mode nothing is undrawn, so pressed keys stay marked until ClearKeys.
    if (m_pressedKey >= 0 && m_mode == kPlay) {
        send([this](CMIDI& midi) { midi.NoteOff(m_note); });
        ShowNote(m_pressedKey, false);
    }
    m_pressedKey = -1;
}

void CKeyboard::TypeKey(const QString& text)
{
    for (const QChar c : text)
        typeChar(c);
}

void CKeyboard::typeChar(QChar c)
{
    if (m_pendingNote == 0) {
        if (c == QLatin1Char('0')) {
            // '0' counts only as a first character: it sends all-notes-off (controller 123) on the
            // current channel and clears every mark. Typed notes get no release of their own, so
            // this is how they stop.
            send([this](CMIDI& midi) { midi.OutMess(0xB0 + m_channel, kAllNotesOff, 0); });
            ClearKeys();
        } else {
            m_pendingNote = typedNote(c);
        }
        return;
    }
    const std::optional<int> accidental = typedAccidental(c);
    const int note = m_pendingNote;
    // The pending note is dropped whatever follows: "3b" plays 63, while "3x" plays nothing and
    // the x is not read as a new note.
    m_pendingNote = 0;
    if (accidental)
        PressKey(note + *accidental);
}

void CKeyboard::drawn(int index)
{
    if (index >= 0 && m_onDraw)
        m_onDraw(index);
}

void CKeyboard::send(const std::function<void(CMIDI&)>& message)
{
    if (!m_midi)
        return;
    // A device that fails to take one message must not stop the drawing and notifying.
    RunStep({lcMidi(), "CKeyboard", "send"}, [&] { message(*m_midi); });
}
