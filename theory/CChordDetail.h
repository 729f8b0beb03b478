#pragma once

#include <QtGlobal>

// A chord as remembered by the repetition history: type, inversion and a MIDI value chosen by
// the generator that records it. No checks.
class CChordDetail {
public:
    int Chord() const { return m_chord; }
    void setChord(int chord) { m_chord = static_cast<qint16>(chord); }
    int Inversion() const { return m_inversion; }
    void setInversion(int inversion) { m_inversion = static_cast<qint16>(inversion); }
    int MIDIVal() const { return m_midiVal; }
    void setMIDIVal(int value) { m_midiVal = static_cast<qint16>(value); }

private:
    qint16 m_chord = 0;
    qint16 m_inversion = 0;
    qint16 m_midiVal = 0;
};
