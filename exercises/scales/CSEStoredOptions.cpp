/*
 * Reads and writes scale ear training's stored options as a numbered record in one fixed order. It
 * also derives from them the scale ids, the note length and the reference setting that the score
 * keeps.
 */
#include "exercises/scales/CSEStoredOptions.h"

#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "exercises/scales/ScaleFamilies.h"
#include "score/ScoreRounding.h"

namespace {

// One beat of the chosen speed is split into three scale notes.
constexpr int kNotesPerBeat = 3;
constexpr qint64 kMsPerMinute = 60000;

} // namespace

CSEStoredOptions CSEStoredOptions::Read(const COptionsReader& record)
{
    CSEStoredOptions r;
    int item = 1;
    // Items are 1-based and are read in the record's order, with each member's default passed to
    // the reader.
    for (bool& group : r.groups)
        group = record.Bool(item++, group);
    r.timed = record.Bool(item++, r.timed);
    r.reference = record.Bool(item++, r.reference);
    r.duration = record.Long(item++, r.duration);
    // A stored speed outside 20 to 180 is clamped, so Tempo() only sees speeds in range.
    r.speed = qBound(kMinSpeed, int(record.Long(item++, r.speed)), kMaxSpeed);
    r.userDefined = record.Bool(item++, r.userDefined);
    r.level = record.Long(item++, r.level);
    return r;
}

void CSEStoredOptions::Write(COptionsWriter& record) const
{
    // Write keeps Read's order; userDefined is written as a flag with AddBool rather than as a
    // check.
    for (const bool group : groups)
        record.AddCheck(group);
    record.AddCheck(timed);
    record.AddCheck(reference);
    record.AddLong(duration);
    record.AddLong(speed);
    record.AddBool(userDefined);
    record.AddLong(level);
}

QList<qint32> CSEStoredOptions::Scales() const
{
    using namespace ScaleFamilies;
    QList<qint32> ids;
    // With no group checked the list is empty; the first group adds the majors before the minors.
    if (groups[MajorMinor])
        ids << IdsOf(Majors) << IdsOf(Minors);
    if (groups[Pentatonic])
        ids << IdsOf(ScaleFamilies::Pentatonic);
    if (groups[Gregorian])
        ids << IdsOf(ScaleFamilies::Gregorian);
    if (groups[Jazz])
        ids << IdsOf(ScaleFamilies::Jazz);
    if (groups[Whole])
        ids << IdsOf(WholeTones);
    if (groups[Dim])
        ids << IdsOf(Diminished);
    return ids;
}

qint32 CSEStoredOptions::TempoOf(int bpm)
{
    // qMax keeps a zero or negative speed from dividing by zero. At 60 bpm a beat is 1000 ms and a
    // note 333 ms; at 180 bpm a beat is 333 ms and a note 111 ms.
    const qint64 beat = RoundHalfEven(kMsPerMinute, qMax(1, bpm));
    return qint32(RoundHalfEven(beat, kNotesPerBeat));
}

qint32 CSEStoredOptions::Tempo() const
{
    return TempoOf(speed);
}

QVariantList CSEStoredOptions::ScoreProperties() const
{
    QVariantList ids;
    for (const qint32 id : Scales())
        ids << id;
    return {0, QVariant(ids), 0, 0, QVariant::fromValue(Tempo()), QVariant::fromValue(Reference())};
}
