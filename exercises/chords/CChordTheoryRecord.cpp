/*
 * Holds the options of chord construction and identification, and the selection helpers the ear
 * record shares. Only the field the family uses is filled: node text for tree families, a bit mask
 * for list families. Chord IDs are derived through ChordSelection. Inversions filters the checks
 * by what the family allows. Read and Write walk the items in one order that must stay in step.
 */
#include "exercises/chords/CChordTheoryRecord.h"

#include "exercises/chords/ChordSelection.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "text/TextIds.h"

namespace {

constexpr int kTooFewConstructionText = TextId::YouMustSelectAtLeastOne;
constexpr int kTooFewAnswersText = TextId::YouMustSelectAtLeastTwo;
// The inversions that enter the collection only when their box can be used.
constexpr int kFirstGuardedInversion = 4;

} // namespace

// Only the field matching the family gets a default; the other stays empty or 0.
CChordTheoryRecord::CChordTheoryRecord(int testType) : m_testType(testType)
{
    if (UsesTree())
        nodes = ChordSelection::AllNodesText(Kind(), true);
    else
        mask = ChordSelection::FirstItemsMask(Kind(), 31);
}

QList<qint32> CChordTheoryRecord::Chords() const
{
    // The unused selection field is ignored, so a leftover mask has no effect on a tree family.
    return UsesTree() ? ChordSelection::IdsFromNodeText(Kind(), nodes)
                      : ChordSelection::IdsFromMask(Kind(), mask);
}

QList<qint32> CChordTheoryRecord::Inversions() const
{
    QList<qint32> inversions;
    // Inversion n reads inversionChecks[n - 1]. Inversions 1..3 count whenever checked, 4 and 5
    // only when the family enables them. For example, checks {true, true, false, true, false} in a
    // family without a third inversion give {1, 2}.
    for (int inversion = 1; inversion <= ChordKinds::kInversions; ++inversion) {
        const bool usable = inversion < kFirstGuardedInversion ||
                            ChordKinds::InversionEnabled(Kind(), inversion);
        if (inversionChecks[inversion - 1] && usable)
            inversions << inversion;
    }
    return inversions;
}

QVariant CChordTheoryRecord::AsProperty(const QList<qint32>& values)
{
    // Each value is wrapped separately so the whole list becomes one score item.
    QVariantList list;
    for (const qint32 value : values)
        list << value;
    return QVariant(list);
}

QVariantList CChordTheoryRecord::ScoreProperties() const
{
    // Same order the header gives: clef, chords, accidentals, inversions.
    return {QVariant::fromValue(qint16(clef)), AsProperty(Chords()), QVariant(accidentals),
            AsProperty(Inversions())};
}

void CChordTheoryRecord::ReadSelection(const COptionsReader& record, int& item, bool tree,
                                       qint32& mask, QString& nodes)
{
    // Exactly one item is used either way. The current value passed as the default is what a
    // missing item keeps.
    if (tree)
        nodes = record.String(item++, nodes);
    else
        mask = record.Long(item++, mask);
}

void CChordTheoryRecord::WriteSelection(COptionsWriter& record, bool tree, qint32 mask,
                                        const QString& nodes)
{
    if (tree)
        record.AddString(nodes);
    else
        record.AddLong(mask);
}

int CChordTheoryRecord::Refusal(int testType, int chords, int inversions)
{
    // Construction needs one chord and one inversion. The other types also need three together: 1
    // chord and 1 inversion are refused with the at-least-two text, and 2 chords with 1 inversion
    // pass.
    if (ChordKinds::IsConstruction(testType))
        return chords >= 1 && inversions >= 1 ? 0 : kTooFewConstructionText;
    return chords >= 1 && inversions >= 1 && chords + inversions >= 3 ? 0 : kTooFewAnswersText;
}

CChordTheoryRecord CChordTheoryRecord::Read(int testType, const COptionsReader& record)
{
    CChordTheoryRecord r(testType);
    // Items start at 1, and each read takes the next item; Write must keep the same order.
    int item = 1;
    ReadSelection(record, item, r.UsesTree(), r.mask, r.nodes);
    r.timed = record.Bool(item++, r.timed);
    r.duration = record.Long(item++, r.duration);
    for (bool& checked : r.inversionChecks)
        checked = record.Bool(item++, checked);
    r.accidentals = record.Long(item++, r.accidentals);
    r.play = record.Bool(item++, r.play);
    r.userDefined = record.Bool(item++, r.userDefined);
    r.level = record.Long(item++, r.level);
    r.clef = record.Long(item++, r.clef);
    return r;
}

void CChordTheoryRecord::Write(COptionsWriter& record) const
{
    // Mirrors Read item for item; play and user-defined are written as bools, the inversion flags
    // as checks.
    WriteSelection(record, UsesTree(), mask, nodes);
    record.AddCheck(timed);
    record.AddLong(duration);
    for (const bool checked : inversionChecks)
        record.AddCheck(checked);
    record.AddLong(accidentals);
    record.AddBool(play);
    record.AddBool(userDefined);
    record.AddLong(level);
    record.AddLong(clef);
}
