#pragma once

#include <QtGlobal>

class IArchive;

// The user's MIDI settings: channel, instrument, velocity and whether input is echoed.
class CMIDIOpts {
public:
    // 0-15.
    qint16 Channel() const { return m_channel; }
    void setChannel(qint16 value) { m_channel = value; }
    // Position in the keyboard window's instrument list: 0 no program change, k + 1 for
    // program k; negative means not set.
    qint16 Program() const { return m_program; }
    void setProgram(qint16 value) { m_program = value; }
    // MIDI velocity.
    qint16 Volume() const { return m_volume; }
    void setVolume(qint16 value) { m_volume = value; }
    bool MIDIThu() const { return m_midiThu; }
    void setMIDIThu(bool value) { m_midiThu = value; }

    // Channel, Program, Volume, MIDIThu (-1/0): four 16-bit fields.
    void Serialize(IArchive& arch) const;
    void Deserialize(IArchive& arch);

    bool operator==(const CMIDIOpts&) const = default;

private:
    qint16 m_channel = 0;
    qint16 m_program = 0;
    qint16 m_volume = 127;
    bool m_midiThu = false;
};
