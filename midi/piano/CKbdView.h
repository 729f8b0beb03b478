#pragma once

#include "midi/piano/CKeyboard.h"

#include <QWidget>

// The keyboard picture (object name "picKbd") the keyboard window embeds: paints the keys, turns
// left-button presses and releases into key presses, and offers the keyboard's interface.
// Keys typed on the computer keyboard are not taken here; the window passes them to TypeKey.
class CKbdView : public QWidget {
    Q_OBJECT
public:
    explicit CKbdView(QWidget* parent = nullptr);

    CKeyboard& Keyboard() { return m_keyboard; }
    const CKeyboard& Keyboard() const { return m_keyboard; }

    void ShowNote(int lMIDIVal, bool bShow) { m_keyboard.ShowNote(lMIDIVal, bShow); }
    void HoldKey(int lMIDIVal) { m_keyboard.HoldKey(lMIDIVal); }
    void ClearKeys() { m_keyboard.ClearKeys(); }
    void HiRegister();
    void LowRegister();
    int MinMIDIVal() const { return m_keyboard.MinMIDIVal(); }
    int MaxMIDIVal() const { return m_keyboard.MaxMIDIVal(); }
    int KBMode() const { return m_keyboard.KBMode(); }
    // Also sets the pointer: the hand where keys are drawn, the arrow in silent mode.
    void setKBMode(int mode);
    bool HoldNotes() const { return m_keyboard.HoldNotes(); }
    void setHoldNotes(bool hold) { m_keyboard.setHoldNotes(hold); }
    void setNotifyNote(IKbdNoteReceiver* receiver) { m_keyboard.setNotifyNote(receiver); }
    void setMIDI(CMIDI* midi) { m_keyboard.setMIDI(midi); }
    void setChannel(int channel) { m_keyboard.setChannel(channel); }
    void setVolume(int volume) { m_keyboard.setVolume(volume); }
    void TypeKey(const QString& text) { m_keyboard.TypeKey(text); }

    // The keyboard as it is drawn now, at one image pixel per logical pixel.
    QImage Picture() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void keyDrawn(int index);

    CKeyboard m_keyboard;
};
