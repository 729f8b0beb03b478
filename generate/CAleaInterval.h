#pragma once

#include "generate/CAleaNote.h"
#include "generate/CIndexHistory.h"
#include "theory/CInterval.h"

#include <QList>
#include <QtGlobal>

// Draws the interval of each question: a random first note in range, an allowed interval ID
// not used recently, built up or down, obeying the accidental rule.
class CAleaInterval {
public:
    // Accidental rules: naturals only, single sharps and flats, anything (any other value).
    static constexpr qint32 kNaturalsOnly = 0;
    static constexpr qint32 kSingleAccidentals = 1;
    static constexpr qint32 kAnyAccidentals = 2;

    // All 26 IDs, range 60..84, single accidentals, upward; reseeds the random source.
    CAleaInterval();

    const QList<qint32>& Intervals() const { return m_intervals; }
    // The type history remembers as many IDs as are allowed.
    void setIntervals(const QList<qint32>& ids);
    qint32 Accidentals() const { return m_accidentals; }
    void setAccidentals(qint32 rule) { m_accidentals = rule; }
    qint32 Direction() const { return m_direction; }
    // 1 upward, -1 downward.
    void setDirection(qint32 direction) { m_direction = direction; }

    qint32 MinMIDIVal() const { return m_noteSource.MinMIDIVal(); }
    void setMinMIDIVal(qint32 value) { m_noteSource.setMinMIDIVal(value); }
    qint32 MaxMIDIVal() const { return m_noteSource.MaxMIDIVal(); }
    void setMaxMIDIVal(qint32 value) { m_noteSource.setMaxMIDIVal(value); }

    // A new interval with new notes. When every allowed ID was used recently the last
    // candidate is returned as it is, whatever its accidentals.
    CInterval Interval();

    const CIndexHistory& History() const { return m_history; }
    // False when the last result is a forced pick that broke a rule (attempts ran out).
    bool LastAccepted() const { return m_lastAccepted; }

private:
    bool obeysRule(const CNote& note) const;

    CAleaNote m_noteSource;
    CIndexHistory m_history;
    QList<qint32> m_intervals;
    qint32 m_accidentals = kSingleAccidentals;
    qint32 m_direction = 1;
    bool m_lastAccepted = true;
};
