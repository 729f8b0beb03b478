/*
 * Holds the ear-training options and converts them to and from the stored record, using items 1 to
 * 10 in the header's order. Intervals and Tempo derive the interval IDs and the note duration from
 * the stored mask and slider value, and ScoreProperties builds the list the score keeps.
 */
#include "exercises/intervals/CIEStoredOptions.h"

#include "exercises/intervals/IEIntervalList.h"
#include "exercises/intervals/IESpeed.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"

QList<qint32> CIEStoredOptions::Intervals() const
{
    // Each set mask bit selects the ear-training list item with the same index.
    return IEIntervalList::IdsFromMask(mask);
}

qint32 CIEStoredOptions::Tempo(int testType) const
{
    // The same slider value means a different duration for each type: 60 gives 1000 ms for melodic
    // and 6000 ms for harmonic.
    return IESpeed::Tempo(testType, speed);
}

QVariantList CIEStoredOptions::ScoreProperties(int testType) const
{
    QVariantList ids;
    for (const qint32 id : Intervals())
        ids << id;
    // The clef goes in as a 16-bit value, and the third slot is always 0.
    return {QVariant::fromValue(qint16(clef)), QVariant(ids), qint32(0), qint32(direction),
            qint32(Tempo(testType)),           reference,     compound};
}

void CIEStoredOptions::Read(const COptionsReader& record)
{
    // Each read falls back on the member's current value, so a record lacking an item keeps the
    // default.
    mask = record.Long(1, mask);
    direction = record.Long(2, direction);
    compound = record.Bool(3, compound);
    timed = record.Bool(4, timed);
    duration = record.Long(5, duration);
    reference = record.Bool(6, reference);
    speed = record.Long(7, speed);
    clef = record.Long(8, clef);
    userDefined = record.Bool(9, userDefined);
    level = record.Long(10, level);
}

void CIEStoredOptions::Write(COptionsWriter& record) const
{
    // The write order must match the item numbers Read uses; compound, timed and reference are
    // written as check boxes (1/0), userDefined as a boolean (-1/0).
    record.AddLong(mask);
    record.AddLong(direction);
    record.AddCheck(compound);
    record.AddCheck(timed);
    record.AddLong(duration);
    record.AddCheck(reference);
    record.AddLong(speed);
    record.AddLong(clef);
    record.AddBool(userDefined);
    record.AddLong(level);
}
