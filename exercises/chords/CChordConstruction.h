#pragma once

#include "theory/CChord.h"

#include <QList>

class CNote;

// One construction question: the chord, with its lowest note given and the others to be
// written. An entered note completes one of the missing notes when its letter and accidental
// match, and its octave too unless it was typed (typed notes carry no octave of their own).
class CChordConstruction {
public:
    enum class Outcome { Known, Complete, Wrong };

    void Start(const CChord& chord);
    const CChord& Chord() const { return m_chord; }

    // A note already known, the lowest note given or a note not in the chord is wrong.
    Outcome Enter(const CNote& note, bool typed);
    // 1-based, as the chord's notes.
    bool Known(int position) const;
    bool Complete() const;
    // The known notes in chord order.
    QList<CNote> KnownNotes() const;

private:
    CChord m_chord;
    QList<bool> m_known;
};
