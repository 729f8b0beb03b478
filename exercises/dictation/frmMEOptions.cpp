/*
 * Builds the dictation options page in the base form's family area. On one side is a key group of
 * five choice buttons with the key list under the first; on the other, the note count, the
 * first-note box and the tempo slider. User edits report through UserChanged. Record, ReadRecord
 * and WriteRecord move values between the controls and CMEStoredOptions, with play1 and play2
 * carried only in members since no control shows them. Defaults and level presets go through the
 * same setters.
 */
#include "exercises/dictation/frmMEOptions.h"

#include "exercises/ExerciseCatalogue.h"
#include "generate/KeyTable.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Indexed by choice id, so the order must match kSelectedKey to kChromatic in CMEStoredOptions.
constexpr int kChoiceTexts[] = {TextId::SelectedKey, TextId::MajorKeysOnly, TextId::MinorKeysOnly,
                                TextId::MajorAndMinorKeys, TextId::Chromatic};
constexpr int kMinSpeed = 20;
constexpr int kMaxSpeed = 180;
constexpr int kBaseSpeed = 60;

} // namespace

frmMEOptions::frmMEOptions(QWidget* owner) : frmOptionsBase(TestTypes::MelodicDictation, owner)
{
    setObjectName(QStringLiteral("frmMEOptions"));
    setLevelCount(MELevels::kLevels);
    // No list here for All and None to act on.
    for (const char* name : {"cmdAll", "cmdClear"})
        findChild<QPushButton*>(QLatin1String(name))->hide();

    auto* family = new QHBoxLayout(FamilyArea());
    family->setContentsMargins(0, 0, 0, 0);
    m_frKeys = new QGroupBox(FamilyArea());
    m_frKeys->setObjectName(QStringLiteral("frKeys"));
    auto* keys = new QVBoxLayout(m_frKeys);
    m_choices = new QButtonGroup(this);
    for (int choice = 0; choice < int(std::size(kChoiceTexts)); ++choice) {
        auto* option = new QRadioButton(m_frKeys);
        option->setObjectName(QStringLiteral("optScale_%1").arg(choice));
        // The button's id is its choice number, which Scales reads back through checkedId.
        m_choices->addButton(option, choice);
        keys->addWidget(option);
        m_optScale << option;
        connect(option, &QRadioButton::clicked, this, &frmOptionsBase::UserChanged);
        // The key list sits straight under the first button, the selected-key choice it serves.
        if (choice == 0) {
            m_cboScales = new QComboBox(m_frKeys);
            m_cboScales->setObjectName(QStringLiteral("cboScales"));
            m_cboScales->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            keys->addWidget(m_cboScales);
        }
    }
    // Checked before the idToggled connection below, so choiceChanged does not run here and the
    // key list stays enabled.
    m_optScale.front()->setChecked(true);
    family->addWidget(m_frKeys, 1);

    auto* other = new QVBoxLayout;
    auto* notes = new QHBoxLayout;
    m_lblNotes = new QLabel(FamilyArea());
    m_lblNotes->setObjectName(QStringLiteral("lblNotes"));
    m_cboNotes = new QComboBox(FamilyArea());
    m_cboNotes->setObjectName(QStringLiteral("cboNotes"));
    for (int n = CMEStoredOptions::kFewestNotes; n <= CMEStoredOptions::kMostNotes; ++n)
        m_cboNotes->addItem(QString::number(n), n);
    notes->addWidget(m_lblNotes);
    notes->addWidget(m_cboNotes);
    notes->addStretch(1);
    m_chkReference = new QCheckBox(FamilyArea());
    m_chkReference->setObjectName(QStringLiteral("chkReference"));
    auto* tempo = new QHBoxLayout;
    m_label1 = new QLabel(FamilyArea());
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_lblTempo = new QLabel(FamilyArea());
    m_lblTempo->setObjectName(QStringLiteral("lblTempo"));
    tempo->addWidget(m_label1);
    tempo->addWidget(m_lblTempo);
    tempo->addStretch(1);
    m_sldSpeed = new QSlider(Qt::Horizontal, FamilyArea());
    m_sldSpeed->setObjectName(QStringLiteral("sldSpeed"));
    m_label1->setBuddy(m_sldSpeed);
    m_sldSpeed->setRange(kMinSpeed, kMaxSpeed);
    m_sldSpeed->setPageStep(10);
    m_sldSpeed->setValue(kBaseSpeed);
    // The label is set by hand because valueChanged is not connected yet.
    m_lblTempo->setNum(kBaseSpeed);
    other->addLayout(notes);
    other->addWidget(m_chkReference);
    other->addLayout(tempo);
    other->addWidget(m_sldSpeed);
    other->addStretch(1);
    family->addLayout(other, 1);

    // Only the button turning on counts; in an exclusive group the one turning off also toggles.
    connect(m_choices, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            choiceChanged();
    });
    // activated fires only on a user's choice, so the setters' setCurrentIndex does not mark the
    // form changed.
    connect(m_cboScales, &QComboBox::activated, this, &frmOptionsBase::UserChanged);
    connect(m_cboNotes, &QComboBox::activated, this, &frmOptionsBase::UserChanged);
    // valueChanged also fires for setSpeed when the value changes, so loading or presets call
    // UserChanged through the slider, unlike the combo boxes.
    connect(m_sldSpeed, &QSlider::valueChanged, this, [this](int bpm) {
        m_lblTempo->setNum(bpm);
        UserChanged();
    });
}

void frmMEOptions::FillFamilyLists()
{
    // The position is kept across the refill, since clear resets it; an empty list's -1 becomes 0.
    const int position = qMax(0, m_cboScales->currentIndex());
    m_cboScales->clear();
    m_cboScales->addItems(KeyTable::KeyListNames());
    m_cboScales->setCurrentIndex(position);
}

void frmMEOptions::CaptionFamily()
{
    m_frKeys->setTitle(LoadText(TextId::Key) + QLatin1Char(':'));
    for (int choice = 0; choice < m_optScale.size(); ++choice)
        m_optScale[choice]->setText(LoadText(kChoiceTexts[choice]));
    // Refills the key names in the current language only once the list has been filled.
    if (m_cboScales->count() > 0)
        FillFamilyLists();
    m_lblNotes->setText(LoadText(TextId::Notes) + QLatin1Char(':'));
    m_chkReference->setText(LoadText(TextId::ShowFirstNote));
    m_label1->setText(LoadText(TextId::Tempo));
}

void frmMEOptions::choiceChanged()
{
    // The key list matters only for the selected-key choice.
    m_cboScales->setEnabled(Scales() == CMEStoredOptions::kSelectedKey);
}

qint32 frmMEOptions::Scales() const
{
    // checkedId is -1 when no button is checked, which reads as choice 0.
    return qMax(0, m_choices->checkedId());
}

void frmMEOptions::setScales(qint32 choice)
{
    if (choice >= 0 && choice < m_optScale.size())
        m_optScale[choice]->setChecked(true);
}

qint32 frmMEOptions::SelectedScaleID() const
{
    return qMax(0, m_cboScales->currentIndex());
}

void frmMEOptions::setSelectedScaleID(qint32 position)
{
    if (position >= 0 && position < m_cboScales->count())
        m_cboScales->setCurrentIndex(position);
}

CScale frmMEOptions::SelectedScale() const
{
    return KeyTable::KeyScale(SelectedScaleID());
}

int frmMEOptions::Notes() const
{
    return m_cboNotes->currentData().toInt();
}

void frmMEOptions::setNotes(int notes)
{
    // A count with no item, outside 3 to 15, leaves the selection unchanged.
    const int index = m_cboNotes->findData(notes);
    if (index >= 0)
        m_cboNotes->setCurrentIndex(index);
}

int frmMEOptions::Speed() const
{
    return m_sldSpeed->value();
}

void frmMEOptions::setSpeed(int bpm)
{
    m_sldSpeed->setValue(bpm);
}

bool frmMEOptions::Reference() const
{
    return m_chkReference->isChecked();
}

void frmMEOptions::setReference(bool shown)
{
    m_chkReference->setChecked(shown);
}

CMEStoredOptions frmMEOptions::Record() const
{
    CMEStoredOptions record;
    record.choice = Scales();
    record.keyPosition = SelectedScaleID();
    record.timed = Timed();
    record.duration = DurationSeconds();
    record.reference = Reference();
    record.speed = Speed();
    record.play1 = m_play1;
    record.play2 = m_play2;
    // Example: 6 notes give position 3.
    record.notesPosition = Notes() - CMEStoredOptions::kFewestNotes;
    record.userDefined = UserDefined();
    record.level = Level();
    record.clef = Clave();
    return record;
}

void frmMEOptions::ApplyFamilyDefaults()
{
    // A default-constructed record supplies the defaults, so they are kept in one place.
    const CMEStoredOptions fresh;
    setScales(fresh.choice);
    setSelectedScaleID(fresh.keyPosition);
    setReference(fresh.reference);
    setSpeed(fresh.speed);
    m_play1 = fresh.play1;
    m_play2 = fresh.play2;
    setNotes(fresh.Notes());
}

void frmMEOptions::ReadRecord(const COptionsReader& reader)
{
    const CMEStoredOptions record = CMEStoredOptions::Read(reader);
    setScales(record.choice);
    setSelectedScaleID(record.keyPosition);
    setTimed(record.timed);
    setDurationSeconds(record.duration);
    setReference(record.reference);
    // A stored speed outside 20 to 180 is clamped by the slider.
    setSpeed(record.speed);
    m_play1 = record.play1;
    m_play2 = record.play2;
    setNotes(record.Notes());
    setUserDefined(record.userDefined);
    setLevel(record.level);
    setClave(record.clef);
}

void frmMEOptions::WriteRecord(COptionsWriter& writer) const
{
    // Writes through Record, so the stored items are what the controls show.
    Record().Write(writer);
}

void frmMEOptions::apply(const MELevel& level)
{
    // Sets the key choice, key position and note count only; other controls are left as they are.
    setScales(level.choice);
    setSelectedScaleID(level.keyPosition);
    setNotes(CMEStoredOptions::kFewestNotes + level.notesPosition);
}

void frmMEOptions::ResetLevelControls()
{
    apply(MELevels::Base());
    // Unlike a preset, the reset also restores the first-note box and the 60 bpm tempo.
    setReference(true);
    setSpeed(kBaseSpeed);
}

void frmMEOptions::SelectLevel(int level)
{
    // For a level outside 1 to 24, Preset itself returns the base.
    apply(MELevels::Preset(level));
}

QWidget* frmMEOptions::ValidationFocus() const
{
    return m_optScale.front();
}
