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

CChordTheoryRecord::CChordTheoryRecord(int testType) : m_testType(testType)
{
    if (UsesTree())
        nodes = ChordSelection::AllNodesText(Kind(), true);
    else
        mask = ChordSelection::FirstItemsMask(Kind(), 31);
}

QList<qint32> CChordTheoryRecord::Chords() const
{
    return UsesTree() ? ChordSelection::IdsFromNodeText(Kind(), nodes)
                      : ChordSelection::IdsFromMask(Kind(), mask);
}

QList<qint32> CChordTheoryRecord::Inversions() const
{
    QList<qint32> inversions;
    for (int inversion = 1; inversion <= ChordKinds::kInversions; ++inversion) {
        const bool usable = inversion < kFirstGuardedInversion ||
                            ChordKinds::InversionEnabled(Kind(), inversion);
        if (inversionChecks[inversion - 1] && usable)
            inversions << inversion;
    }
    return inversions;
}

QVariantList CChordTheoryRecord::ScoreProperties() const
{
    QVariantList chords;
    for (const qint32 id : Chords())
        chords << id;
    QVariantList inversions;
    for (const qint32 inversion : Inversions())
        inversions << inversion;
    return {QVariant::fromValue(qint16(clef)), QVariant(chords), QVariant(accidentals),
            QVariant(inversions)};
}

int CChordTheoryRecord::Refusal(int testType, int chords, int inversions)
{
    if (ChordKinds::IsConstruction(testType))
        return chords >= 1 && inversions >= 1 ? 0 : kTooFewConstructionText;
    return chords >= 1 && inversions >= 1 && chords + inversions >= 3 ? 0 : kTooFewAnswersText;
}

CChordTheoryRecord CChordTheoryRecord::Read(int testType, const COptionsReader& record)
{
    CChordTheoryRecord r(testType);
    int item = 1;
    if (r.UsesTree())
        r.nodes = record.String(item++, r.nodes);
    else
        r.mask = record.Long(item++, r.mask);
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
    if (UsesTree())
        record.AddString(nodes);
    else
        record.AddLong(mask);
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
