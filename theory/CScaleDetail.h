#pragma once

#include <QtGlobal>

// A scale as remembered by the recent-scales history: its type and a MIDI value of the
// generator's choosing; no checks.
class CScaleDetail {
public:
    int ID() const { return m_id; }
    void setID(int id) { m_id = static_cast<qint16>(id); }
    int MIDIVal() const { return m_midiVal; }
    void setMIDIVal(int value) { m_midiVal = static_cast<qint16>(value); }

private:
    qint16 m_id = 0;
    qint16 m_midiVal = 0;
};
