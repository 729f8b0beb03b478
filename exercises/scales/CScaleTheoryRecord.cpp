/*
 * Reads and writes the scale theory exercise's options as a numbered record in one fixed order. It
 * also turns them into what the score keeps: the clef, the scale ids, the accidentals tag and the
 * key limit.
 */
#include "exercises/scales/CScaleTheoryRecord.h"

#include "exercises/keysignatures/KeySide.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"

CScaleTheoryRecord CScaleTheoryRecord::Read(const COptionsReader& record)
{
    CScaleTheoryRecord r;
    int item = 1;
    // Items are 1-based and the families come first, one check each; every read passes the
    // member's current value as its default.
    for (bool& family : r.families)
        family = record.Bool(item++, family);
    r.timed = record.Bool(item++, r.timed);
    r.duration = record.Long(item++, r.duration);
    r.limitKey = record.Bool(item++, r.limitKey);
    r.play = record.Bool(item++, r.play);
    // KeySide turns the stored accidentals value into an index on reading; Accidentals() later
    // maps that index to its tag.
    r.accidentalsIndex = KeySide::IndexFromStored(record.Long(item++, r.accidentalsIndex));
    r.userDefined = record.Bool(item++, r.userDefined);
    r.level = record.Long(item++, r.level);
    r.clef = record.Long(item++, r.clef);
    return r;
}

void CScaleTheoryRecord::Write(COptionsWriter& record) const
{
    for (const bool family : families)
        record.AddCheck(family);
    record.AddCheck(timed);
    record.AddLong(duration);
    record.AddCheck(limitKey);
    record.AddBool(play);
    record.AddLong(accidentalsIndex);
    record.AddBool(userDefined);
    record.AddLong(level);
    record.AddLong(clef);
}

qint32 CScaleTheoryRecord::Accidentals() const
{
    return KeySide::TagOfIndex(accidentalsIndex);
}

QVariantList CScaleTheoryRecord::ScoreProperties() const
{
    QVariantList ids;
    for (const qint32 id : Scales())
        ids << id;
    // The clef is stored as a 16-bit value, followed by the Scales() ids.
    return {QVariant::fromValue(qint16(clef)), QVariant(ids), QVariant::fromValue(Accidentals()),
            QVariant(limitKey)};
}
