/*
 * Sets, transforms and archives one sequence event, with the event type deciding whether the note
 * or the program field is in use.
 */
#include "midi/sequence/CSeqEvent.h"

#include "base/IArchive.h"

#include <algorithm>

void CSeqEvent::setProgram(int program)
{
    // A value of 300 is stored as 127 and -4 as 0, so the program always fits one MIDI data byte.
    m_program = static_cast<qint16>(std::clamp(program, 0, 127));
    m_eventType = kProgramChange;
}

void CSeqEvent::setNoteOn(const CNote& note)
{
    m_note = note;
    m_eventType = kNoteOn;
}

void CSeqEvent::setNoteOff(const CNote& note)
{
    m_note = note;
    m_eventType = kNoteOff;
}

void CSeqEvent::setChannel(int channel)
{
    if (IsNoteEvent())
        m_note.setChannel(channel);
}

void CSeqEvent::setVolume(int volume)
{
    if (m_eventType == kNoteOn)
        m_note.setVolume(volume);
}

void CSeqEvent::Transpose(int semitones)
{
    if (IsNoteEvent())
        m_note.setMIDIVal(m_note.MIDIVal() + semitones);
}

void CSeqEvent::Serialize(IArchive& arch) const
{
    arch.setArcInt(m_eventType);
    // Show is written as -1 for true, and reading takes any non-zero value as true.
    arch.setArcInt(m_show ? -1 : 0);
    if (IsNoteEvent())
        m_note.Serialize(arch);
    else
        arch.setArcInt(m_program);
}

void CSeqEvent::Deserialize(IArchive& arch)
{
    const int type = arch.arcInt();
    m_show = arch.arcInt() != 0;
    // Any other type, kNone included, goes through setProgram, so it is read back as a clamped
    // program change.
    if (type == kNoteOn || type == kNoteOff) {
        CNote note;
        note.Deserialize(arch);
        if (type == kNoteOn)
            setNoteOn(note);
        else
            setNoteOff(note);
    } else {
        setProgram(arch.arcInt());
    }
}
