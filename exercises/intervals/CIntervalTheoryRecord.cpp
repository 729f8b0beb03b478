/*
 * Holds the stored options of interval construction and identification, whose record layouts
 * differ only in the direction item that construction alone has. Read walks a running item number,
 * so every item after the mask sits one position earlier in identification. Write emits the items
 * in the same order, and ScoreProperties appends the direction only for construction.
 */
#include "exercises/intervals/CIntervalTheoryRecord.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/IntervalList.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"

bool CIntervalTheoryRecord::HasDirection() const
{
    // Only construction has a direction; every other type skips it in reading, writing and score
    // properties.
    return m_testType == TestTypes::IntervalConstruction;
}

QList<qint32> CIntervalTheoryRecord::Intervals() const
{
    return IntervalList::IdsFromMask(mask);
}

QVariantList CIntervalTheoryRecord::ScoreProperties() const
{
    QVariantList ids;
    for (const qint32 id : Intervals())
        ids << id;
    // Clef and accidentals are stored as 16-bit values around the list of interval IDs.
    QVariantList items{QVariant::fromValue(qint16(clef)), QVariant(ids),
                       QVariant::fromValue(qint16(accidentals))};
    // Identification therefore yields three items and construction four.
    if (HasDirection())
        items << QVariant::fromValue(qint16(direction));
    return items;
}

qint32 CIntervalTheoryRecord::DirectionFromStored(qint32 stored)
{
    // Any value other than 1 or -1, for example 5, becomes 0 (both).
    return stored == kAscending || stored == kDescending ? stored : kBoth;
}

CIntervalTheoryRecord CIntervalTheoryRecord::Read(int testType, const COptionsReader& record)
{
    CIntervalTheoryRecord r(testType);
    // Because of the running number, construction reads accidentals from item 3 and identification
    // reads them from item 2.
    int item = 1;
    r.mask = record.Long(item++, r.mask);
    if (r.HasDirection())
        r.direction = DirectionFromStored(record.Long(item++, r.direction));
    r.accidentals = record.Long(item++, r.accidentals);
    r.timed = record.Bool(item++, r.timed);
    r.duration = record.Long(item++, r.duration);
    r.play = record.Bool(item++, r.play);
    r.clef = record.Long(item++, r.clef);
    r.userDefined = record.Bool(item++, r.userDefined);
    r.level = record.Long(item++, r.level);
    return r;
}

void CIntervalTheoryRecord::Write(COptionsWriter& record) const
{
    // The order mirrors Read; timed is written as a check box (1/0), while play and userDefined
    // are written as booleans (-1/0).
    record.AddLong(mask);
    if (HasDirection())
        record.AddLong(direction);
    record.AddLong(accidentals);
    record.AddCheck(timed);
    record.AddLong(duration);
    record.AddBool(play);
    record.AddLong(clef);
    record.AddBool(userDefined);
    record.AddLong(level);
}
