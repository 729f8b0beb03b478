/*
 * Holds the options of chord ear training and maps them to the store, the score and the selection
 * rules of chord identification. The chord selection starts as the default of a chord theory
 * record for the same test type. Chords, inversions and the refusal are worked out by a theory
 * record that carries this record's selection. Read and Write walk the stored items in one fixed
 * order, so both must change together.
 */
#include "exercises/chords/CChordEarRecord.h"

#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"

namespace {

// Ear training has no accidentals option: every question may take any accidental.
constexpr qint32 kNoAccidentalsRule = 0;

} // namespace

// Takes the theory record's default selection: node text for tree families, bit mask otherwise,
// whichever that constructor filled.
CChordEarRecord::CChordEarRecord(int testType) : m_testType(testType)
{
    const CChordTheoryRecord all(testType);
    mask = all.mask;
    nodes = all.nodes;
}

CChordTheoryRecord CChordEarRecord::selection() const
{
    // Copies only the selection fields and inversion checks; the other fields of this temporary
    // theory record keep its defaults and are not read.
    CChordTheoryRecord same(m_testType);
    same.mask = mask;
    same.nodes = nodes;
    same.inversionChecks = inversionChecks;
    return same;
}

QList<qint32> CChordEarRecord::Chords() const
{
    return selection().Chords();
}

QList<qint32> CChordEarRecord::Inversions() const
{
    return selection().Inversions();
}

QVariantList CChordEarRecord::ScoreProperties() const
{
    // The accidentals slot is always the constant, and the tempo goes in as milliseconds, e.g.
    // speed 60 gives 6000.
    return {QVariant::fromValue(qint16(clef)),
            CChordTheoryRecord::AsProperty(Chords()),
            QVariant(kNoAccidentalsRule),
            CChordTheoryRecord::AsProperty(Inversions()),
            QVariant::fromValue(qint16(Tempo())),
            QVariant(reference),
            QVariant(arpeggio)};
}

int CChordEarRecord::Refusal() const
{
    // Uses the same limits as construction and identification, counted over the chords and
    // inversions this selection yields.
    return CChordTheoryRecord::Refusal(m_testType, int(Chords().size()),
                                       int(Inversions().size()));
}

CChordEarRecord CChordEarRecord::Read(int testType, const COptionsReader& record)
{
    CChordEarRecord r(testType);
    // Items are numbered from 1, and ReadSelection moves item past the selection. Each later read
    // takes the next item, so the order must match Write exactly or every later value shifts.
    int item = 1;
    CChordTheoryRecord::ReadSelection(record, item, r.UsesTree(), r.mask, r.nodes);
    r.timed = record.Bool(item++, r.timed);
    r.duration = record.Long(item++, r.duration);
    r.reference = record.Bool(item++, r.reference);
    // A stored speed outside 1..60 is clamped, e.g. 0 becomes 1 and 90 becomes 60.
    r.speed = qBound(kMinSpeed, record.Long(item++, r.speed), kMaxSpeed);
    for (bool& checked : r.inversionChecks)
        checked = record.Bool(item++, checked);
    r.userDefined = record.Bool(item++, r.userDefined);
    r.level = record.Long(item++, r.level);
    r.clef = record.Long(item++, r.clef);
    r.arpeggio = record.Bool(item++, r.arpeggio);
    return r;
}

void CChordEarRecord::Write(COptionsWriter& record) const
{
    CChordTheoryRecord::WriteSelection(record, UsesTree(), mask, nodes);
    record.AddCheck(timed);
    record.AddLong(duration);
    record.AddCheck(reference);
    record.AddLong(speed);
    for (const bool checked : inversionChecks)
        record.AddCheck(checked);
    // Written as a bool item and not a check, matching the -1/0 form of the user-defined item.
    record.AddBool(userDefined);
    record.AddLong(level);
    record.AddLong(clef);
    record.AddCheck(arpeggio);
}
