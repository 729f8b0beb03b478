/*
 * Tracks one chord-construction question: Start keeps the chord and marks only its lowest note as
 * known, Enter marks a missing note once a matching note is entered, and Complete and KnownNotes
 * read the resulting marks. Positions are 1-based as in CChord, while m_known is indexed from 0.
 */
#include "exercises/chords/CChordConstruction.h"

#include "theory/CNote.h"

void CChordConstruction::Start(const CChord& chord)
{
    m_chord = chord;
    // The lowest note is given, so it starts known. A chord with no notes leaves the list empty,
    // and Complete stays false.
    m_known = QList<bool>(chord.Notes(), false);
    if (!m_known.isEmpty())
        m_known[0] = true;
}

CChordConstruction::Outcome CChordConstruction::Enter(const CNote& note, bool typed)
{
    // The search starts at position 2 and the first unknown match wins. A typed note whose letter
    // appears in two octaves fills the lower position first.
    for (int position = 2; position <= m_chord.Notes(); ++position) {
        if (m_known[position - 1])
            continue;
        const CNote& wanted = *m_chord.Note(position);
        if (wanted.Note() == note.Note() && wanted.Accidental() == note.Accidental() &&
            (typed || wanted.Octave() == note.Octave())) {
            m_known[position - 1] = true;
            return Complete() ? Outcome::Complete : Outcome::Known;
        }
    }
    return Outcome::Wrong;
}

bool CChordConstruction::Known(int position) const
{
    return position >= 1 && position <= m_known.size() && m_known[position - 1];
}

bool CChordConstruction::Complete() const
{
    return !m_known.isEmpty() && !m_known.contains(false);
}

QList<CNote> CChordConstruction::KnownNotes() const
{
    QList<CNote> notes;
    for (int position = 1; position <= m_chord.Notes(); ++position)
        if (Known(position))
            notes << *m_chord.Note(position);
    return notes;
}
