/*
 * Draws random notes for a generator. Each attempt picks a letter, an accidental and an octave
 * from the shared random source, moves the note towards the MIDI bounds, and asks the history to
 * record its letter-accidental pair. The bound setters keep the limits within 1..126.
 */
#include "generate/CAleaNote.h"

#include "generate/CRandomSource.h"

CAleaNote::CAleaNote()
{
    CRandomSource::ReseedFromClock();
}

void CAleaNote::setMinMIDIVal(qint32 value)
{
    if (value >= 1 && value <= 126)
        m_min = value;
}

void CAleaNote::setMaxMIDIVal(qint32 value)
{
    if (value >= 1 && value <= 126 && value > m_min + 10)
        m_max = value;
}

CNote CAleaNote::Note()
{
    CNote note;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // Drawn in this order: letter, accidental, octave.
        const int letter = CRandomSource::Between(7) - 1;
        // Between(3) gives 1..3, so the accidental is -1, 0 or 1, and this draw never yields a
        // double accidental.
        const int accidental = CRandomSource::Between(3) - 2;
        // Next stays below 1, so the octave truncates to 0..9.
        const int octave = static_cast<int>(10.0 * double(CRandomSource::Next()));
        note.Value(letter, accidental, octave, CNote::kDefaultVolume, CNote::kDefaultChannel);
        note.Range(m_min, m_max);

        CNoteDetail detail;
        detail.setNote(note.Note());
        detail.setAccidental(note.Accidental());
        detail.setMIDIVal(note.MIDIVal());
        // A refused pair costs another attempt. After kAttempts refusals, control falls to the
        // final return with the last note, which stays unrecorded.
        if (m_history.Add(detail))
            return note;
    }
    return note;
}
