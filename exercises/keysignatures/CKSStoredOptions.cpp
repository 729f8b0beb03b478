/*
 * Reads and writes the eight stored key-signature items, numbered 1 to 8, in one fixed order. It
 * also derives from them what the generator and the score need. Read starts from a default object,
 * so each absent item keeps its default. The accidentals index and the keys option are clamped
 * into range as they are read.
 */
#include "exercises/keysignatures/CKSStoredOptions.h"

#include "exercises/keysignatures/KeySide.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"

namespace {

// A stored 0, 1 or 2 is kept; any other value, such as 5 or -1, reads as major.
qint32 keysFromStored(qint32 stored)
{
    return stored >= CKSStoredOptions::kMajor && stored <= CKSStoredOptions::kBoth
               ? stored
               : CKSStoredOptions::kMajor;
}

} // namespace

CKSStoredOptions CKSStoredOptions::Read(const COptionsReader& record)
{
    CKSStoredOptions r;
    r.timed = record.Bool(1, r.timed);
    r.duration = record.Long(2, r.duration);
    r.limitKey = record.Bool(3, r.limitKey);
    // An out-of-range stored index, such as 7, reads as the sharp side (0).
    r.accidentalsIndex = KeySide::IndexFromStored(record.Long(4, r.accidentalsIndex));
    r.userDefined = record.Bool(5, r.userDefined);
    r.level = record.Long(6, r.level);
    r.clef = record.Long(7, r.clef);
    r.keys = keysFromStored(record.Long(8, r.keys));
    return r;
}

void CKSStoredOptions::Write(COptionsWriter& record) const
{
    // The order here must match the item numbers Read uses. The checks use AddCheck and the
    // user-defined flag uses AddBool, matching the 1/0 and -1/0 forms of the record.
    record.AddCheck(timed);
    record.AddLong(duration);
    record.AddCheck(limitKey);
    record.AddLong(accidentalsIndex);
    record.AddBool(userDefined);
    record.AddLong(level);
    record.AddLong(clef);
    record.AddLong(keys);
}

qint32 CKSStoredOptions::Accidentals() const
{
    return KeySide::TagOfIndex(accidentalsIndex);
}

QList<qint32> CKSStoredOptions::ConstructionScales() const
{
    QList<qint32> scales;
    // With keys both (2) the list holds both scale ids, major first.
    if (WantsMajor())
        scales << kMajorScale;
    if (WantsMinor())
        scales << kNaturalMinorScale;
    return scales;
}

QVariantList CKSStoredOptions::ScoreProperties() const
{
    // The clef is narrowed to 16 bits; the keys, tag and limit go in unchanged.
    return {QVariant::fromValue(qint16(clef)), QVariant::fromValue(keys),
            QVariant::fromValue(Accidentals()), QVariant(limitKey)};
}
