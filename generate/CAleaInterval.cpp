/*
 * Builds a random interval. Each attempt draws a first note, fits its accidental to the rule,
 * picks an allowed ID and builds the second note in m_direction. An attempt is accepted when the
 * second note obeys the rule and the ID is not in the history. Attempts stop at the number of
 * allowed IDs, the final ID is recorded either way, and the interval is moved into the note
 * source's range.
 */
#include "generate/CAleaInterval.h"

#include "generate/CRandomSource.h"

#include <cstdlib>
#include <memory>

CAleaInterval::CAleaInterval()
{
    QList<qint32> all;
    for (qint32 id = 1; id <= CInterval::kTypes; ++id)
        all.append(id);
    setIntervals(all);
    // Raises the top of the range 13 semitones above the note source's own maximum.
    m_noteSource.setMaxMIDIVal(m_noteSource.MaxMIDIVal() + 13);
    CRandomSource::ReseedFromClock();
}

void CAleaInterval::setIntervals(const QList<qint32>& ids)
{
    m_intervals = ids;
    m_history.setMax(static_cast<qint32>(ids.size()));
}

bool CAleaInterval::obeysRule(const CNote& note) const
{
    if (m_accidentals == kNaturalsOnly)
        return note.Accidental() == 0;
    if (m_accidentals == kSingleAccidentals)
        return std::abs(note.Accidental()) < 2;
    return true;
}

CInterval CAleaInterval::Interval()
{
    CInterval interval;
    const int count = static_cast<int>(m_intervals.size());
    qint32 id = 0;
    m_lastAccepted = false;
    for (int attempt = 0; attempt < count && !m_lastAccepted; ++attempt) {
        CNote first = m_noteSource.Note();
        if (m_accidentals == kNaturalsOnly)
            first.setAccidental(0);
        else if (m_accidentals == kSingleAccidentals && std::abs(first.Accidental()) == 2)
            first.setAccidental(first.Accidental() / 2);
        id = m_intervals[CRandomSource::Between(count) - 1];

        interval.setNote1(std::make_shared<CNote>(first));
        // When the interval cannot be built from a spelled first note, its accidental is dropped
        // and the interval is built again.
        if (!interval.Value(id, m_direction)) {
            interval.Note1()->setAccidental(0);
            interval.Value(id, m_direction);
        }
        m_lastAccepted = obeysRule(*interval.Note2()) && !m_history.Duplicate(id);
    }
    m_history.Add(id);
    interval.Range(MinMIDIVal(), MaxMIDIVal());
    return interval;
}
