/*
 * Reads and writes the twelve dictation options in a fixed item order. It also derives from them
 * the beat length, the scales a key is drawn from and the score's property list. Read passes each
 * field's default to the reader and falls back to that default when a bounded item is out of
 * range.
 */
#include "exercises/dictation/CMEStoredOptions.h"

#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "score/ScoreRounding.h"

namespace {

constexpr qint64 kMsPerMinute = 60000;

qint32 bounded(qint32 value, qint32 lo, qint32 hi, qint32 fallback)
{
    return value >= lo && value <= hi ? value : fallback;
}

} // namespace

CMEStoredOptions CMEStoredOptions::Read(const COptionsReader& record)
{
    CMEStoredOptions r;
    r.choice = bounded(record.Long(1, r.choice), kSelectedKey, kChromatic, r.choice);
    r.keyPosition = bounded(record.Long(2, r.keyPosition), 0, kKeyPositions - 1, r.keyPosition);
    r.timed = record.Bool(3, r.timed);
    r.duration = record.Long(4, r.duration);
    r.reference = record.Bool(5, r.reference);
    // A speed below 1 becomes 1, so the tempo is never computed from zero.
    r.speed = qMax(1, int(record.Long(6, r.speed)));
    r.play1 = record.Bool(7, r.play1);
    r.play2 = record.Bool(8, r.play2);
    r.notesPosition = bounded(record.Long(9, r.notesPosition), 0, kMostNotes - kFewestNotes,
                              r.notesPosition);
    r.userDefined = record.Bool(10, r.userDefined);
    r.level = record.Long(11, r.level);
    r.clef = record.Long(12, r.clef);
    return r;
}

void CMEStoredOptions::Write(COptionsWriter& record) const
{
    // The item order here must match the indices 1 to 12 that Read uses.
    record.AddLong(choice);
    record.AddLong(keyPosition);
    record.AddCheck(timed);
    record.AddLong(duration);
    record.AddCheck(reference);
    record.AddLong(speed);
    record.AddBool(play1);
    record.AddBool(play2);
    record.AddLong(notesPosition);
    record.AddBool(userDefined);
    record.AddLong(level);
    record.AddLong(clef);
}

qint32 CMEStoredOptions::Tempo() const
{
    // Example: 60 bpm gives 1000 ms, and 90 bpm gives the value nearest 666.67.
    return qint32(RoundHalfEven(kMsPerMinute, qMax(1, int(speed))));
}

QList<qint32> CMEStoredOptions::KeyScales() const
{
    switch (choice) {
    case kMajorKeys:
        return {1};
    case kMinorKeys:
        return {2, 3, 4};
    case kMajorAndMinorKeys:
        // Majors as likely as the three minors together.
        return {1, 2, 1, 3, 1, 4};
    default:
        // The selected key and the chromatic choice draw no key, so they give an empty list.
        return {};
    }
}

QVariantList CMEStoredOptions::ScoreProperties() const
{
    return {QVariant::fromValue(qint16(clef)), QVariant::fromValue(choice),
            QVariant::fromValue(keyPosition), QVariant::fromValue(qint32(Notes())),
            QVariant::fromValue(Tempo()), QVariant(reference)};
}
