/*
 * The options window for chord construction and identification. It adds a chord list or tree,
 * inversion boxes and an accidental choice to the base options form, and translates between these
 * controls and a CChordTheoryRecord. Record reads every control into a record, and collect caches
 * that record's chords and inversions, which CollectOptions passes as counts to Refusal.
 * ReadRecord and SelectLevel both end with collect so that the cache matches the controls.
 * TestTypeChanged, which runs after construction, chooses list or tree and sets the level count.
 */
#include "exercises/chords/frmCCOptions.h"

#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/CInversionBoxes.h"
#include "exercises/chords/ChordLevels.h"
#include "exercises/chords/ChordSelection.h"
#include "exercises/chords/ChordSelectionView.h"
#include "exercises/protocol/COptionsReader.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kChordsText = TextId::Chords;
constexpr int kAccidentalsText = TextId::Accidentals;
constexpr int kSharpsAndFlatsText = TextId::SharpsAndFlats;
constexpr int kAnyAccidentalText = TextId::AnyAccidental;
constexpr qint32 kSharpsAndFlats = 1;
// These values double as the button group IDs, and they match ChordLevel's accidental values (1
// and 2).
constexpr qint32 kAnyAccidental = 2;

} // namespace

// The base form starts with type -1, so no family is chosen yet; CaptionFamily checks for that.
frmCCOptions::frmCCOptions(QWidget* owner) : frmOptionsBase(-1, owner)
{
    setObjectName(QStringLiteral("frmCCOptions"));
    buildFamily();
}

void frmCCOptions::buildFamily()
{
    auto* family = new QHBoxLayout(FamilyArea());
    family->setContentsMargins(0, 0, 0, 0);
    m_fraChords = new QGroupBox(FamilyArea());
    m_fraChords->setObjectName(QStringLiteral("fraChords"));
    auto* chords = new QVBoxLayout(m_fraChords);
    m_lwChords = new CChordList(CChordList::Use::Options, m_fraChords);
    m_twChords = new CChordTree(CChordTree::Use::Options, m_fraChords);
    // The tree starts hidden, and ChordSelectionView::Show later shows whichever control the
    // family uses.
    m_twChords->hide();
    chords->addWidget(m_lwChords);
    chords->addWidget(m_twChords);
    family->addWidget(m_fraChords, 1);

    auto* side = new QVBoxLayout;
    m_inversionBoxes = new CInversionBoxes(FamilyArea());
    side->addWidget(m_inversionBoxes);
    m_frAcc = new QGroupBox(FamilyArea());
    m_frAcc->setObjectName(QStringLiteral("frAcc"));
    auto* accidentals = new QVBoxLayout(m_frAcc);
    // The group makes the two radio buttons exclusive and tags each one with its accidental value.
    m_accGroup = new QButtonGroup(this);
    m_optAcc1 = new QRadioButton(m_frAcc);
    m_optAcc1->setObjectName(QStringLiteral("optAcc_1"));
    m_optAcc2 = new QRadioButton(m_frAcc);
    m_optAcc2->setObjectName(QStringLiteral("optAcc_2"));
    m_accGroup->addButton(m_optAcc1, kSharpsAndFlats);
    m_accGroup->addButton(m_optAcc2, kAnyAccidental);
    accidentals->addWidget(m_optAcc1);
    accidentals->addWidget(m_optAcc2);
    // Sharps and flats is the starting choice, matching ApplyFamilyDefaults.
    m_optAcc1->setChecked(true);
    side->addWidget(m_frAcc);
    side->addStretch(1);
    family->addLayout(side);

    // Any change to chords, inversions or accidentals goes to UserChanged on the base form.
    connect(m_lwChords, &CChordList::userChecked, this, &frmOptionsBase::UserChanged);
    connect(m_twChords, &CChordTree::userChecked, this, &frmOptionsBase::UserChanged);
    connect(m_inversionBoxes, &CInversionBoxes::userChanged, this, &frmOptionsBase::UserChanged);
    connect(m_accGroup, &QButtonGroup::buttonClicked, this, &frmOptionsBase::UserChanged);
}

void frmCCOptions::CaptionFamily()
{
    m_fraChords->setTitle(LoadText(kChordsText) + QLatin1Char(':'));
    m_inversionBoxes->Caption();
    m_frAcc->setTitle(LoadText(kAccidentalsText) + QLatin1Char(':'));
    m_optAcc1->setText(LoadText(kSharpsAndFlatsText));
    m_optAcc2->setText(LoadText(kAnyAccidentalText));
    // Without a test type there are no family items to recaption yet.
    if (TestType() == -1)
        return;
    const QList<CatalogueNode> items = ChordKinds::Items(ChordKinds::KindOf(TestType()));
    m_lwChords->Recaption(items);
    // Both controls are recaptioned, whichever one is visible.
    m_twChords->Recaption(items);
}

bool frmCCOptions::usesTree() const
{
    return ChordKinds::UsesTree(ChordKinds::KindOf(TestType()));
}

void frmCCOptions::TestTypeChanged(int type)
{
    const ChordKinds::Kind kind = ChordKinds::KindOf(type);
    ChordSelectionView::Show(*m_lwChords, *m_twChords, kind);
    m_inversionBoxes->Enable(kind);
    // Each change of type checks the root position box again.
    m_inversionBoxes->Box(1)->setChecked(true);
    setLevelCount(ChordLevels::Levels(type));
}

void frmCCOptions::ApplyFamilyDefaults()
{
    CheckAllItems(true);
    m_inversionBoxes->CheckOnly({});
    setAccidentals(kSharpsAndFlats);
}

qint32 frmCCOptions::Accidentals() const
{
    // Any state other than the first button checked reads as any accidental.
    return m_optAcc1->isChecked() ? kSharpsAndFlats : kAnyAccidental;
}

void frmCCOptions::setAccidentals(qint32 rule)
{
    (rule == kSharpsAndFlats ? m_optAcc1 : m_optAcc2)->setChecked(true);
}

CChordTheoryRecord frmCCOptions::Record() const
{
    CChordTheoryRecord record(TestType());
    // Only the mask or the node text is filled from the visible control; the other keeps the value
    // the record was constructed with.
    ChordSelectionView::Take(*m_lwChords, *m_twChords, usesTree(), record.mask, record.nodes);
    record.timed = Timed();
    record.duration = DurationSeconds();
    record.inversionChecks = m_inversionBoxes->Checks();
    record.accidentals = Accidentals();
    record.play = Play();
    record.userDefined = UserDefined();
    record.level = Level();
    record.clef = Clave();
    return record;
}

void frmCCOptions::ReadRecord(const COptionsReader& reader)
{
    // The record is read for the current type, so TestTypeChanged must have run first for usesTree
    // to match the stored form.
    const CChordTheoryRecord record = CChordTheoryRecord::Read(TestType(), reader);
    ChordSelectionView::Put(*m_lwChords, *m_twChords, usesTree(), record.mask, record.nodes);
    setTimed(record.timed);
    setDurationSeconds(record.duration);
    m_inversionBoxes->setChecks(record.inversionChecks);
    setAccidentals(record.accidentals);
    setPlay(record.play);
    setUserDefined(record.userDefined);
    setLevel(record.level);
    setClave(record.clef);
    // Opens the tree branches that hold checked nodes; this is called even when the list is the
    // control in use.
    m_twChords->ExpandChecked();
    collect();
}

void frmCCOptions::WriteRecord(COptionsWriter& writer) const
{
    Record().Write(writer);
}

void frmCCOptions::ResetLevelControls()
{
    // Unlike ApplyFamilyDefaults, this unchecks every chord, so the level preset starts from
    // nothing.
    CheckAllItems(false);
    m_inversionBoxes->CheckOnly({});
    setAccidentals(kSharpsAndFlats);
}

void frmCCOptions::SelectLevel(int level)
{
    const ChordLevel preset = ChordLevels::Preset(TestType(), level);
    const ChordKinds::Kind kind = ChordKinds::KindOf(TestType());
    // kAll checks everything. Otherwise the tree checks the leading groups and the list gets the
    // mask of the leading items.
    if (preset.items == ChordLevel::kAll)
        CheckAllItems(true);
    else if (usesTree())
        m_twChords->CheckFirstGroups(preset.items);
    else
        m_lwChords->setMask(ChordSelection::FirstItemsMask(kind, preset.items));
    m_inversionBoxes->CheckOnly(preset.inversions);
    setAccidentals(preset.accidentals);
    m_twChords->ExpandChecked();
    collect();
}

void frmCCOptions::collect()
{
    const CChordTheoryRecord record = Record();
    m_chords = record.Chords();
    m_inversions = record.Inversions();
}

int frmCCOptions::CollectOptions()
{
    // Refreshed first so that the refusal is judged on the controls as they are now.
    collect();
    return CChordTheoryRecord::Refusal(TestType(), int(m_chords.size()),
                                       int(m_inversions.size()));
}

void frmCCOptions::CheckAllItems(bool checked)
{
    if (usesTree())
        m_twChords->CheckAll(checked);
    else
        m_lwChords->CheckAll(checked);
}

QWidget* frmCCOptions::ValidationFocus() const
{
    // Validation sends focus to whichever control the family uses.
    return usesTree() ? static_cast<QWidget*>(m_twChords) : m_lwChords;
}
