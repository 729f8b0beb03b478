#pragma once

#include "generate/CAleaNote.h"
#include "generate/CChordHistory.h"
#include "theory/CChord.h"

#include <QList>
#include <QtGlobal>

// Draws the chord of each question: type, inversion and root, avoiding recent ones.
class CAleaChord {
public:
    // Refuses chords with a double sharp or double flat; any other value accepts them.
    static constexpr qint32 kNoDoubleAccidentals = 1;
    // Only lists that leave no acceptable candidate get this far; the last one is returned.
    static constexpr int kAttemptLimit = 100000;

    // Range 58..82; reseeds the random source.
    CAleaChord();

    qint32 MinMIDIVal() const { return m_noteSource.MinMIDIVal(); }
    void setMinMIDIVal(qint32 value) { m_noteSource.setMinMIDIVal(value); }
    qint32 MaxMIDIVal() const { return m_noteSource.MaxMIDIVal(); }
    void setMaxMIDIVal(qint32 value) { m_noteSource.setMaxMIDIVal(value); }

    // chords: allowed chord IDs; inversions: allowed inversion numbers 1..5. An empty list
    // gives the default chord and records nothing.
    CChord Chord(const QList<qint32>& chords, const QList<qint32>& inversions, qint32 accidentals);

    const CChordHistory& History() const { return m_history; }
    // False when the last result is a forced pick that broke a rule (attempts ran out).
    bool LastAccepted() const { return m_lastAccepted; }

private:
    CChordHistory m_history;
    CAleaNote m_noteSource;
    bool m_lastAccepted = true;
};
