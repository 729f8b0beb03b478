#pragma once

#include <QString>
#include <QVariantList>

// One finished exercise: its counters, when it started, how long it took, and a description
// of its options. The counters are 16-bit values held in 32 bits.
class CScore {
public:
    // The exercise window's counters in one call; lRepeat is -1 for types without repeats.
    void Value(qint32 lNotes, qint32 lHits, qint32 lErrors, double dDateTime, qint32 lDuration,
               qint32 lRepeat);

    // Takes TestType from element 1 and describes the whole list in Level (see CLevelBuilder);
    // the list itself is not kept. An empty list only empties Level.
    void setProperties(const QVariantList& colProps);

    qint32 TestType() const { return m_testType; }
    void setTestType(qint32 type) { m_testType = type; }
    qint16 Notes() const { return qint16(m_notes); }
    qint16 Hits() const { return qint16(m_hits); }
    qint16 Errors() const { return qint16(m_errors); }
    qint16 Repeat() const { return qint16(m_repeat); }
    // Days since 30 December 1899; the fraction is the time of day.
    double DateTime() const { return m_dateTime; }
    // Seconds.
    qint32 TestDuration() const { return m_testDuration; }
    const QString& Level() const { return m_level; }
    void setLevel(const QString& level) { m_level = level; }
    const QString& Group() const { return m_group; }
    void setGroup(const QString& group) { m_group = group; }

private:
    qint32 m_testType = 0;
    qint32 m_notes = 0;
    qint32 m_hits = 0;
    qint32 m_errors = 0;
    qint32 m_repeat = 0;
    double m_dateTime = 0;
    qint32 m_testDuration = 0;
    QString m_level;
    QString m_group;
};
