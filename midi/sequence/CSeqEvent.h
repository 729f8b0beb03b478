#pragma once

#include "theory/CNote.h"

#include <QtGlobal>

class IArchive;

// One thing the player sends at a step: a note on, a note off or a program change.
class CSeqEvent {
public:
    static constexpr int kNone = 0;
    static constexpr int kNoteOn = 1;
    static constexpr int kNoteOff = 2;
    static constexpr int kProgramChange = 3;

    int EventType() const { return m_eventType; }
    void setEventType(int type) { m_eventType = static_cast<qint16>(type); }
    bool Show() const { return m_show; }
    void setShow(bool show) { m_show = show; }
    int Program() const { return m_program; }
    // Clamps to 0..127 and makes this a program change.
    void setProgram(int program);

    const CNote& Note() const { return m_note; }
    // Stores the note and leaves the event type alone.
    void setNote(const CNote& note) { m_note = note; }
    void setNoteOn(const CNote& note);
    void setNoteOff(const CNote& note);

    bool IsNoteEvent() const { return m_eventType == kNoteOn || m_eventType == kNoteOff; }

    // Note events only; program changes keep their state.
    void setChannel(int channel);
    // Note-ons only: a note-off's velocity is never touched.
    void setVolume(int volume);
    void Transpose(int semitones);

    // Type, show flag (-1/0), then the note's five fields or the program number.
    void Serialize(IArchive& arch) const;
    // Types other than note on and off become program changes, clamped.
    void Deserialize(IArchive& arch);

    friend bool operator==(const CSeqEvent&, const CSeqEvent&) = default;

private:
    qint16 m_eventType = kNone;
    CNote m_note;
    qint16 m_program = 0;
    bool m_show = true;
};
