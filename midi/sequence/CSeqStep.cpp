/*
 * Builds and edits the events of one sequence step. The Add and Insert methods turn note arguments
 * into a CNote through the helpers below and wrap it in a note-on or note-off event, and the
 * whole-step operations pass each change on to every event. Caller indices are one-based and are
 * checked by checkIndex, which throws through SequenceError, before the vector is touched.
 * Serialization writes the count and duration ahead of the events so that Deserialize can read
 * them back in the same order.
 */
#include "midi/sequence/CSeqStep.h"

#include "base/IArchive.h"
#include "midi/sequence/SequenceError.h"

namespace {

const char* const kSource = "CSeqStep";

CSeqEvent noteEvent(const CNote& note, bool on, bool show)
{
    CSeqEvent event;
    if (on)
        event.setNoteOn(note);
    else
        event.setNoteOff(note);
    event.setShow(show);
    return event;
}

CNote spelledNote(int note, int accidental, int octave, int volume, int channel)
{
    CNote value;
    // Value fills in the note from its spelled parts, volume and channel in one call.
    value.Value(note, accidental, octave, volume, channel);
    return value;
}

CNote keyNote(int midiVal, int channel)
{
    CNote value;
    // Volume is left at CNote's default here; the note-on adder sets it afterwards and note-offs
    // keep it.
    value.setMIDIVal(midiVal);
    value.setChannel(channel);
    return value;
}

} // namespace

void CSeqStep::setDuration(int duration)
{
    m_duration = SequenceError::CheckedDuration(kSource, duration);
}

void CSeqStep::AddNoteOn(int note, int accidental, int octave, int volume, int channel, bool show)
{
    m_events.push_back(
        noteEvent(spelledNote(note, accidental, octave, volume, channel), true, show));
}

void CSeqStep::AddNoteOff(int note, int accidental, int octave, int channel, bool show)
{
    // Spelled note-offs are always built with volume 0.
    m_events.push_back(noteEvent(spelledNote(note, accidental, octave, 0, channel), false, show));
}

void CSeqStep::AddNoteOnMIDIVal(int midiVal, int volume, int channel, bool show)
{
    CNote value = keyNote(midiVal, channel);
    value.setVolume(volume);
    m_events.push_back(noteEvent(value, true, show));
}

void CSeqStep::AddNoteOffMIDIVal(int midiVal, int channel, bool show)
{
    m_events.push_back(noteEvent(keyNote(midiVal, channel), false, show));
}

void CSeqStep::InsertNoteOn(int before, int note, int accidental, int octave, int volume,
                            int channel, bool show)
{
    // The new event lands at position before, moving the event that was there, and every event
    // after it, one place up.
    insertEvent(before,
                noteEvent(spelledNote(note, accidental, octave, volume, channel), true, show));
}

void CSeqStep::InsertNoteOff(int before, int note, int accidental, int octave, int channel,
                             bool show)
{
    insertEvent(before, noteEvent(spelledNote(note, accidental, octave, 0, channel), false, show));
}

void CSeqStep::AddEvent(const CSeqEvent& event)
{
    m_events.push_back(event);
}

void CSeqStep::RemoveEvent(int index)
{
    checkIndex(index);
    // The index is made zero-based only after checkIndex has accepted it.
    m_events.erase(m_events.begin() + (index - 1));
}

CSeqEvent& CSeqStep::SeqEvent(int index)
{
    checkIndex(index);
    return m_events[index - 1];
}

const CSeqEvent& CSeqStep::SeqEvent(int index) const
{
    checkIndex(index);
    return m_events[index - 1];
}

void CSeqStep::Transpose(int semitones)
{
    for (CSeqEvent& event : m_events)
        event.Transpose(semitones);
}

void CSeqStep::setChannel(int channel)
{
    for (CSeqEvent& event : m_events)
        event.setChannel(channel);
}

void CSeqStep::setVolume(int volume)
{
    for (CSeqEvent& event : m_events)
        event.setVolume(volume);
}

void CSeqStep::Serialize(IArchive& arch) const
{
    arch.setArcLong(SeqEvents());
    arch.setArcInt(m_duration);
    for (const CSeqEvent& event : m_events)
        event.Serialize(arch);
}

// The count is never trusted for an allocation: a corrupt one ends at the file's end.
void CSeqStep::Deserialize(IArchive& arch)
{
    // A negative count runs the loop zero times; m_duration is replaced while the events are
    // appended to any already present.
    const qint32 count = arch.arcLong();
    m_duration = arch.arcInt();
    for (qint32 i = 0; i < count; ++i) {
        CSeqEvent event;
        event.Deserialize(arch);
        m_events.push_back(event);
    }
}

void CSeqStep::insertEvent(int before, const CSeqEvent& event)
{
    // Because before must name an existing event, this cannot append after the last event and
    // always throws on an empty step, so AddEvent is the way to append.
    checkIndex(before);
    m_events.insert(m_events.begin() + (before - 1), event);
}

void CSeqStep::checkIndex(int index) const
{
    // Valid indices run from 1 to the event count, so 0 and count+1 both throw.
    if (index < 1 || index > SeqEvents())
        SequenceError::ThrowInvalidIndex(kSource, index, SeqEvents());
}
