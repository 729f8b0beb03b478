/*
 * Reads and writes the nine stored option items in one fixed order, and converts between the
 * stored scale choice and function mask and the lists of scale types and families that questions
 * and scores use. Read starts from a default record, and each item replaces its field only when it
 * is present.
 */
#include "exercises/functions/CFunctionRecord.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"

CFunctionRecord CFunctionRecord::Read(const COptionsReader& record)
{
    CFunctionRecord r;
    r.timed = record.Bool(1, r.timed);
    r.limitKey = record.Bool(2, r.limitKey);
    r.duration = record.Long(3, r.duration);
    // A stored choice outside kMajors..kBoth is dropped, and the default scale choice stays.
    const qint32 choice = record.Long(4, r.scaleChoice);
    if (choice >= kMajors && choice <= kBoth)
        r.scaleChoice = choice;
    // Bits above family 5 are cleared; for example 0x41 becomes 0x01 (triads only).
    r.mask = record.Long(5, r.mask) & kAllFamilies;
    r.play = record.Bool(6, r.play);
    r.userDefined = record.Bool(7, r.userDefined);
    r.level = record.Long(8, r.level);
    r.clef = record.Long(9, r.clef);
    return r;
}

void CFunctionRecord::Write(COptionsWriter& record) const
{
    // Items go out in Read's order 1..9, so a written record reads back equal.
    record.AddCheck(timed);
    record.AddCheck(limitKey);
    record.AddLong(duration);
    record.AddLong(scaleChoice);
    record.AddLong(mask);
    record.AddBool(play);
    record.AddBool(userDefined);
    record.AddLong(level);
    record.AddLong(clef);
}

QList<qint32> CFunctionRecord::ScalesOf(qint32 scaleChoice)
{
    switch (scaleChoice) {
    case kMinors:
        return {2, 3, 4};
    case kBoth:
        return {1, 2, 3, 4};
    default:
        return {1};
    }
}

QList<qint32> CFunctionRecord::FamiliesOf(qint32 mask)
{
    QList<qint32> families;
    // The set bits become families in ascending order; for example mask 0x05 gives {0, 2}.
    for (int family = 0; family < HarmonicFamilies::Count; ++family)
        if (mask & (qint32(1) << family))
            families << family;
    return families;
}

qint32 CFunctionRecord::MaskOf(const QList<qint32>& families)
{
    qint32 mask = 0;
    // Families outside 0..Count-1 are ignored, and duplicates set the same bit once, so MaskOf({0,
    // 0, 2}) is 0x05.
    for (const qint32 family : families)
        if (family >= 0 && family < HarmonicFamilies::Count)
            mask |= qint32(1) << family;
    return mask;
}

QVariantList CFunctionRecord::ScoreItems() const
{
    QVariantList scales;
    for (const qint32 id : Scales())
        scales << id;
    QVariantList families;
    for (const qint32 family : Families())
        families << family;
    // The scale types and families go in as nested lists, so the result always has four items.
    return {clef, QVariant(scales), QVariant(families), limitKey};
}
