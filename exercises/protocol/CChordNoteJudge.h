#pragma once

#include "theory/CNote.h"

#include <QList>

// Judges a chord written one note at a time: each entered note is compared by letter and
// accidental, in any octave, with the notes not yet found, in chord order.
class CChordNoteJudge {
public:
    // Every note of chord unknown.
    void Start(const QList<CNote>& chord);

    // The 1-based place of the first unknown note spelled like entered, which becomes known;
    // 0 when none is (a wrong note, or one already found).
    int Take(const CNote& entered);

    int Count() const { return int(m_notes.size()); }
    bool Known(int index) const;
    bool AllKnown() const;
    // The found notes in chord order, or every note when all is true.
    QList<CNote> Shown(bool all = false) const;

private:
    QList<CNote> m_notes;
    QList<bool> m_known;
};
