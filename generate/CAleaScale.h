#pragma once

#include "generate/CAleaNote.h"
#include "generate/CScaleHistory.h"
#include "theory/CScale.h"

#include <QList>
#include <QtGlobal>

// Draws the scale or key of each question: type and tonic, on the allowed side of the circle
// of fifths, avoiding recent ones.
class CAleaScale {
public:
    // Key sides: sharp keys, flat keys, both (any other value is also both).
    static constexpr qint32 kSharpSide = 1;
    static constexpr qint32 kFlatSide = -1;
    static constexpr qint32 kBothSides = 2;
    // Only lists that leave no acceptable candidate get this far; the last one is returned.
    static constexpr int kAttemptLimit = 100000;

    // Range 58..82; reseeds the random source.
    CAleaScale();

    qint32 MinMIDIVal() const { return m_noteSource.MinMIDIVal(); }
    void setMinMIDIVal(qint32 value) { m_noteSource.setMinMIDIVal(value); }
    qint32 MaxMIDIVal() const { return m_noteSource.MaxMIDIVal(); }
    void setMaxMIDIVal(qint32 value) { m_noteSource.setMaxMIDIVal(value); }

    // scales: allowed scale IDs; limitKey keeps key signatures under five accidentals.
    // The side is judged on the key note: the tonic for major (ID 1), otherwise the note a
    // minor third above it. An empty list gives the default scale and records nothing.
    CScale MScale(const QList<qint32>& scales, bool limitKey, qint32 accidentals);

    const CScaleHistory& History() const { return m_history; }
    // False when the last result is a forced pick that broke a rule (attempts ran out).
    bool LastAccepted() const { return m_lastAccepted; }

private:
    CScaleHistory m_history;
    CAleaNote m_noteSource;
    bool m_lastAccepted = true;
};
