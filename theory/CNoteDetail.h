#pragma once

#include <QtGlobal>

// The identity of a note as remembered by the recent-notes history; no checks.
class CNoteDetail {
public:
    int Note() const { return m_note; }
    void setNote(int note) { m_note = static_cast<qint16>(note); }
    int Accidental() const { return m_accidental; }
    void setAccidental(int accidental) { m_accidental = static_cast<qint16>(accidental); }
    int MIDIVal() const { return m_midiVal; }
    void setMIDIVal(int value) { m_midiVal = static_cast<qint16>(value); }

private:
    qint16 m_note = 0;
    qint16 m_accidental = 0;
    qint16 m_midiVal = 0;
};
