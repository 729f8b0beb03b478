#pragma once

#include "midi/sequence/CSeqEvent.h"

#include <QtGlobal>

#include <vector>

class IArchive;

// The events the player sends at one moment, then how long it waits before the next step.
// Event indices are one-based; a bad index throws CError (SequenceError::kInvalidIndex).
class CSeqStep {
public:
    CSeqStep() = default;
    explicit CSeqStep(qint16 duration) : m_duration(duration) {}

    // Milliseconds; 0 only makes sense on the last step, where the player never waits.
    int Duration() const { return m_duration; }
    // Throws the overflow error outside the 16-bit range.
    void setDuration(int duration);

    void AddNoteOn(int note, int accidental, int octave, int volume, int channel, bool show = true);
    void AddNoteOff(int note, int accidental, int octave, int channel, bool show = true);
    // The note is spelled from the key number as CNote chooses.
    void AddNoteOnMIDIVal(int midiVal, int volume, int channel, bool show = true);
    void AddNoteOffMIDIVal(int midiVal, int channel, bool show = true);
    void InsertNoteOn(int before, int note, int accidental, int octave, int volume, int channel,
                      bool show = true);
    void InsertNoteOff(int before, int note, int accidental, int octave, int channel,
                       bool show = true);
    void AddEvent(const CSeqEvent& event);
    void RemoveEvent(int index);

    CSeqEvent& SeqEvent(int index);
    const CSeqEvent& SeqEvent(int index) const;
    qint32 SeqEvents() const { return static_cast<qint32>(m_events.size()); }

    void Transpose(int semitones);
    void setChannel(int channel);
    void setVolume(int volume);

    // Event count (32-bit), duration (16-bit), then the events.
    void Serialize(IArchive& arch) const;
    // Appends the file's events to those already here.
    void Deserialize(IArchive& arch);

    friend bool operator==(const CSeqStep&, const CSeqStep&) = default;

private:
    void insertEvent(int before, const CSeqEvent& event);
    void checkIndex(int index) const;

    qint16 m_duration = 0;
    std::vector<CSeqEvent> m_events;
};
