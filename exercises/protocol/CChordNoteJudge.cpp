/*
 * Matches entered notes against a chord loaded by Start, marking each matched chord note as known.
 * Only Note() and Accidental() are compared, and each call to Take marks at most one chord note.
 * Shown lists the known notes, or every note when asked.
 */
#include "exercises/protocol/CChordNoteJudge.h"

void CChordNoteJudge::Start(const QList<CNote>& chord)
{
    m_notes = chord;
    m_known = QList<bool>(chord.size(), false);
}

int CChordNoteJudge::Take(const CNote& entered)
{
    // Takes the first chord note not yet known, so a repeated note is matched once per entry. For
    // chord C E G, entering E returns 2, and entering E again returns 0.
    for (int i = 0; i < m_notes.size(); ++i) {
        if (m_known[i])
            continue;
        if (m_notes[i].Note() == entered.Note() && m_notes[i].Accidental() == entered.Accidental()) {
            m_known[i] = true;
            return i + 1;
        }
    }
    return 0;
}

bool CChordNoteJudge::Known(int index) const
{
    // Out-of-range indices read as not known.
    return index >= 1 && index <= m_known.size() && m_known[index - 1];
}

bool CChordNoteJudge::AllKnown() const
{
    // An empty chord counts as all known.
    return !m_known.contains(false);
}

QList<CNote> CChordNoteJudge::Shown(bool all) const
{
    QList<CNote> shown;
    for (int i = 0; i < m_notes.size(); ++i)
        if (all || m_known[i])
            shown << m_notes[i];
    return shown;
}
