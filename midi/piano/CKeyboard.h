#pragma once

#include "midi/piano/CKbdKeys.h"
#include "theory/CNote.h"

#include <QString>

#include <functional>

class CMIDI;
class IKbdNoteReceiver;

// The on-screen keyboard without its picture: the key table and its marks, the register, the
// three input modes and the note entry from the computer keyboard. Keys it plays sound through
// the CMIDI it is given (none: silent) with the channel and volume it is given.
class CKeyboard {
public:
    // KBMode values.
    static constexpr int kPlay = 0;   // sound, draw, notify
    static constexpr int kSilent = 1; // only notify
    static constexpr int kShow = 2;   // draw and notify; keys stay drawn until cleared

    CKeyboard() = default;
    CKeyboard(const CKeyboard&) = delete;
    CKeyboard& operator=(const CKeyboard&) = delete;

    const CKbdKeys& Keys() const { return m_keys; }
    void Layout(int width) { m_keys.Layout(width); }

    void ShowNote(int lMIDIVal, bool bShow);
    void HoldKey(int lMIDIVal);
    void ClearKeys();
    void HiRegister() { m_keys.HiRegister(); }
    void LowRegister() { m_keys.LowRegister(); }
    int MinMIDIVal() const { return m_keys.MinMIDIVal(); }
    int MaxMIDIVal() const { return m_keys.MaxMIDIVal(); }

    int KBMode() const { return m_mode; }
    void setKBMode(int mode) { m_mode = mode; }
    // Read by the player: note-offs from sequences leave the keys drawn while this is set.
    bool HoldNotes() const { return m_holdNotes; }
    void setHoldNotes(bool hold) { m_holdNotes = hold; }

    const CNote& CurrentNote() const { return m_note; }
    // MIDI value under the last left-button press, -1 if none.
    int PressedKey() const { return m_pressedKey; }
    // Typed note waiting for its accidental key, 0 if none.
    int PendingNote() const { return m_pendingNote; }

    // Not owned; the keyboard window gives it again whenever it makes a new one.
    void setMIDI(CMIDI* midi) { m_midi = midi; }
    int Channel() const { return m_channel; }
    void setChannel(int channel) { m_channel = channel; }
    int Volume() const { return m_volume; }
    void setVolume(int volume) { m_volume = volume; }
    IKbdNoteReceiver* NotifyNote() const { return m_notify; }
    void setNotifyNote(IKbdNoteReceiver* receiver) { m_notify = receiver; }
    // Called with the index of every key whose drawing may have changed, -1 for all of them.
    void setOnDraw(std::function<void(int index)> onDraw) { m_onDraw = std::move(onDraw); }

    // A key pressed by the mouse or the computer keyboard, as the current mode says.
    void PressKey(int lMIDIVal);
    // Left button over the picture, in its pixel coordinates.
    void MouseDown(int x, int y);
    void MouseUp();
    // Characters typed while the keyboard window has the focus and no exercise takes them.
    void TypeKey(const QString& text);

private:
    void typeChar(QChar c);
    void drawn(int index);
    void send(const std::function<void(CMIDI&)>& message);

    CKbdKeys m_keys;
    CNote m_note;
    int m_mode = kPlay;
    bool m_holdNotes = false;
    int m_pressedKey = -1;
    int m_pendingNote = 0;
    CMIDI* m_midi = nullptr;
    int m_channel = CNote::kDefaultChannel;
    int m_volume = CNote::kDefaultVolume;
    IKbdNoteReceiver* m_notify = nullptr;
    std::function<void(int)> m_onDraw;
};
