/*
 * Builds and runs the options form for chord ear training: a chord group holding both a flat list
 * and a tree, of which the test type decides which one shows, the inversion boxes, and a playback
 * box with arpeggio, first-note reference and a duration slider. TestTypeChanged picks the view,
 * the inversions and the level count; SelectLevel and ResetLevelControls apply level presets;
 * Record, ReadRecord and WriteRecord move values between the widgets and a CChordEarRecord.
 * collect() caches the chord and inversion lists from Record() after loading, after a preset and
 * in CollectOptions. User edits are passed on to frmOptionsBase::UserChanged.
 */
#include "exercises/chords/frmCEOptions.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/CInversionBoxes.h"
#include "exercises/chords/ChordEarLevels.h"
#include "exercises/chords/ChordSelection.h"
#include "exercises/chords/ChordSelectionView.h"
#include "exercises/protocol/COptionsReader.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int kChordsText = TextId::Chords;
constexpr int kArpeggiateText = TextId::Arpeggiate;
constexpr int kReferenceText = TextId::ShowFirstNote;
constexpr int kDurationText = TextId::ChordDuration;
// PageUp, PageDown or a click in the slider groove moves the speed by 10 instead of 1.
constexpr int kSpeedLargeStep = 10;

} // namespace

frmCEOptions::frmCEOptions(QWidget* owner) : frmOptionsBase(-1, owner)
{
    setObjectName(QStringLiteral("frmCEOptions"));
    buildFamily();
}

void frmCEOptions::buildFamily()
{
    auto* family = new QHBoxLayout(FamilyArea());
    family->setContentsMargins(0, 0, 0, 0);
    m_frame3 = new QGroupBox(FamilyArea());
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    auto* chords = new QVBoxLayout(m_frame3);
    // Both views always exist; the tree starts hidden and ChordSelectionView::Show decides later
    // which one is visible.
    m_lwChords = new CChordList(CChordList::Use::Options, m_frame3);
    m_twChords = new CChordTree(CChordTree::Use::Options, m_frame3);
    m_twChords->hide();
    chords->addWidget(m_lwChords);
    chords->addWidget(m_twChords);
    // The chord group takes the width the window gains; the side column keeps its own width.
    family->addWidget(m_frame3, 1);

    auto* side = new QVBoxLayout;
    m_inversionBoxes = new CInversionBoxes(FamilyArea());
    side->addWidget(m_inversionBoxes);
    side->addWidget(buildPlayback());
    // The stretch holds the inversion and playback boxes at the top of the column.
    side->addStretch(1);
    family->addLayout(side);

    // Edits in either chord view and in the inversion boxes, and clicks on the reference box, are
    // reported as user changes; QCheckBox::clicked fires only on user action, not on setChecked.
    connect(m_lwChords, &CChordList::userChecked, this, &frmOptionsBase::UserChanged);
    connect(m_twChords, &CChordTree::userChecked, this, &frmOptionsBase::UserChanged);
    connect(m_inversionBoxes, &CInversionBoxes::userChanged, this, &frmOptionsBase::UserChanged);
    connect(m_chkReference, &QCheckBox::clicked, this, &frmOptionsBase::UserChanged);
    // Only the user's own moves of the slider make the level the user's.
    connect(m_sldSpeed, &QSlider::actionTriggered, this, &frmOptionsBase::UserChanged);
}

QGroupBox* frmCEOptions::buildPlayback()
{
    auto* box = new QGroupBox(FamilyArea());
    box->setObjectName(QStringLiteral("fraPlayback"));
    auto* column = new QVBoxLayout(box);
    m_chkArp = new QCheckBox(box);
    m_chkArp->setObjectName(QStringLiteral("chkArp"));
    // Arpeggio and first-note reference both start on.
    m_chkArp->setChecked(true);
    m_chkReference = new QCheckBox(box);
    m_chkReference->setObjectName(QStringLiteral("chkReference"));
    m_chkReference->setChecked(true);
    m_label1 = new QLabel(box);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_sldSpeed = new QSlider(Qt::Horizontal, box);
    m_sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    m_label1->setBuddy(m_sldSpeed);
    // The slider spans the record's speed range and starts at its maximum, the same value that
    // ApplyFamilyDefaults and a speed reset restore.
    m_sldSpeed->setRange(CChordEarRecord::kMinSpeed, CChordEarRecord::kMaxSpeed);
    m_sldSpeed->setSingleStep(1);
    m_sldSpeed->setPageStep(kSpeedLargeStep);
    m_sldSpeed->setValue(CChordEarRecord::kMaxSpeed);
    column->addWidget(m_chkArp);
    column->addWidget(m_chkReference);
    column->addWidget(m_label1);
    column->addWidget(m_sldSpeed);
    return box;
}

void frmCEOptions::CaptionFamily()
{
    m_frame3->setTitle(LoadText(kChordsText));
    m_inversionBoxes->Caption();
    m_chkArp->setText(LoadText(kArpeggiateText));
    m_chkReference->setText(LoadText(kReferenceText));
    m_label1->setText(LoadText(kDurationText) + QLatin1Char(':'));
    // With test type -1 there is no chord family yet, so only the shared captions above are set.
    if (TestType() == -1)
        return;
    const QList<CatalogueNode> items = ChordKinds::Items(ChordKinds::KindOf(TestType()));
    // Both views get the new captions even though one is hidden, so switching type later shows
    // current text.
    m_lwChords->Recaption(items);
    m_twChords->Recaption(items);
}

bool frmCEOptions::usesTree() const
{
    return ChordKinds::UsesTree(ChordKinds::KindOf(TestType()));
}

void frmCEOptions::TestTypeChanged(int type)
{
    const ChordKinds::Kind kind = ChordKinds::KindOf(type);
    ChordSelectionView::Show(*m_lwChords, *m_twChords, kind);
    // Only the inversions the family allows are enabled.
    m_inversionBoxes->Enable(kind);
    // Root position is where every chord of a tree family can be heard.
    if (ChordKinds::UsesTree(kind))
        m_inversionBoxes->Box(1)->setChecked(true);
    // The number of level presets depends on the test type.
    setLevelCount(ChordEarLevels::Levels(type));
}

void frmCEOptions::ApplyFamilyDefaults()
{
    // The family defaults check every chord of the visible view.
    CheckAllItems(true);
    m_inversionBoxes->CheckOnly({});
    m_chkReference->setChecked(true);
    m_chkArp->setChecked(true);
    m_sldSpeed->setValue(CChordEarRecord::kMaxSpeed);
}

bool frmCEOptions::Arpeggio() const
{
    return m_chkArp->isChecked();
}

bool frmCEOptions::Reference() const
{
    return m_chkReference->isChecked();
}

qint32 frmCEOptions::Tempo() const
{
    // The duration in ms comes from a whole Record(), so the conversion from slider speed lives in
    // CChordEarRecord; each call builds a full record.
    return Record().Tempo();
}

CChordEarRecord frmCEOptions::Record() const
{
    CChordEarRecord record(TestType());
    // Take reads the visible view: a list selection goes into record.mask, a tree selection into
    // record.nodes.
    ChordSelectionView::Take(*m_lwChords, *m_twChords, usesTree(), record.mask, record.nodes);
    record.timed = Timed();
    record.duration = DurationSeconds();
    record.reference = Reference();
    record.speed = m_sldSpeed->value();
    record.inversionChecks = m_inversionBoxes->Checks();
    record.userDefined = UserDefined();
    record.level = Level();
    record.clef = Clave();
    record.arpeggio = Arpeggio();
    return record;
}

void frmCEOptions::ReadRecord(const COptionsReader& reader)
{
    // The stored values are decoded for the current test type before any widget is set.
    const CChordEarRecord record = CChordEarRecord::Read(TestType(), reader);
    ChordSelectionView::Put(*m_lwChords, *m_twChords, usesTree(), record.mask, record.nodes);
    setTimed(record.timed);
    setDurationSeconds(record.duration);
    m_chkReference->setChecked(record.reference);
    m_sldSpeed->setValue(record.speed);
    m_inversionBoxes->setChecks(record.inversionChecks);
    setUserDefined(record.userDefined);
    setLevel(record.level);
    setClave(record.clef);
    m_chkArp->setChecked(record.arpeggio);
    // Checked tree items are expanded into view, then the cached chord and inversion lists are
    // refreshed from the loaded state.
    m_twChords->ExpandChecked();
    collect();
}

void frmCEOptions::WriteRecord(COptionsWriter& writer) const
{
    Record().Write(writer);
}

void frmCEOptions::ResetLevelControls()
{
    // A reset checks every chord only for the mixed type; every other type starts with none
    // checked until a preset fills them.
    CheckAllItems(TestType() == TestTypes::MixedChordEarTraining);
    // The root-position box survives the reset: its state is saved, the boxes are reset, and the
    // state is put back; a checked root stays checked.
    const bool root = m_inversionBoxes->Box(1)->isChecked();
    m_inversionBoxes->CheckOnly({});
    m_inversionBoxes->Box(1)->setChecked(root);
    m_chkArp->setChecked(true);
    // Only the types ChordEarLevels names have their speed reset to the maximum.
    if (ChordEarLevels::ResetsSpeed(TestType()))
        m_sldSpeed->setValue(CChordEarRecord::kMaxSpeed);
}

void frmCEOptions::SelectLevel(int level)
{
    const ChordEarLevel preset = ChordEarLevels::Preset(TestType(), level);
    // For eleventh and thirteenth chords the preset items select first groups of the tree; list
    // types take them as a mask; other tree types keep their chords.
    if (TestType() == TestTypes::EleventhThirteenthEarTraining)
        m_twChords->CheckFirstGroups(preset.items);
    else if (!usesTree())
        m_lwChords->setMask(preset.items);
    // As in ResetLevelControls, the preset sets the inversions while the root box keeps its state.
    const bool root = m_inversionBoxes->Box(1)->isChecked();
    m_inversionBoxes->CheckOnly(preset.inversions);
    m_inversionBoxes->Box(1)->setChecked(root);
    // A preset marked block turns arpeggio off.
    m_chkArp->setChecked(!preset.block);
    m_twChords->ExpandChecked();
    collect();
}

void frmCEOptions::collect()
{
    const CChordEarRecord record = Record();
    // Chords and inversions are read from the widgets as they stand, not from stored values.
    m_chords = record.Chords();
    m_inversions = record.Inversions();
}

int frmCEOptions::CollectOptions()
{
    collect();
    // The cache is refreshed even when the options are refused; the record's Refusal code goes
    // back to the base form.
    return Record().Refusal();
}

void frmCEOptions::CheckAllItems(bool checked)
{
    if (usesTree())
        m_twChords->CheckAll(checked);
    else
        m_lwChords->CheckAll(checked);
}

QWidget* frmCEOptions::ValidationFocus() const
{
    // The cast gives both arms of the conditional a common type, so the visible chord view gets
    // the focus.
    return usesTree() ? static_cast<QWidget*>(m_twChords) : m_lwChords;
}
