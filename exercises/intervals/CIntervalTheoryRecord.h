#pragma once

#include <QList>
#include <QVariantList>
#include <QtGlobal>

class COptionsReader;
class COptionsWriter;

// The stored options of interval construction (key "1", nine items) and identification
// (key "2", eight items, no direction), every item a 32-bit long:
//   type 1: mask, direction, accidentals, timed, duration, Play, clef, user-defined, level
//   type 2: mask, accidentals, timed, duration, Play, clef, user-defined, level
// Timed is stored as a check box (1/0), Play and the user-defined flag as -1/0.
class CIntervalTheoryRecord {
public:
    static constexpr qint32 kAscending = 1;
    static constexpr qint32 kDescending = -1;
    static constexpr qint32 kBoth = 0;

    explicit CIntervalTheoryRecord(int testType) : m_testType(testType) {}

    // Missing items keep the defaults of a new user.
    static CIntervalTheoryRecord Read(int testType, const COptionsReader& record);
    void Write(COptionsWriter& record) const;

    // A stored direction of 1 is ascending, -1 descending, anything else both.
    static qint32 DirectionFromStored(qint32 stored);

    int TestType() const { return m_testType; }
    bool HasDirection() const;
    // The IDs of the mask's items, in list order.
    QList<qint32> Intervals() const;
    // What the score keeps after the type number: clef, intervals, accidentals and, in
    // construction, the direction.
    QVariantList ScoreProperties() const;

    qint32 mask = 0;
    qint32 direction = kAscending;
    qint32 accidentals = 0;
    bool timed = false;
    qint32 duration = 60;
    bool play = true;
    qint32 clef = 1;
    bool userDefined = false;
    qint32 level = 1;

private:
    int m_testType;
};
