/*
 * Builds the ear training options page: six group boxes, a first-note box and a tempo slider. It
 * converts between these controls and a CSEStoredOptions record. ReadRecord fills the controls
 * from storage, and Record gathers them back; WriteRecord stores what Record gathers, and the
 * exercise receives the same record. Every box click and every slider move calls UserChanged.
 * Selecting a level sets only the group boxes, while the level reset also restores the default
 * tempo.
 */
#include "exercises/scales/frmSEOptions.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/scales/ScaleFamilies.h"
#include "exercises/scales/ScaleLevels.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Names in CSEStoredOptions' group order. m_groups is filled in this order, so a group index also
// indexes m_groups.
constexpr const char* kBoxNames[CSEStoredOptions::kGroups] = {
    "chkMajMin", "chkPentatonic", "chkGregorian", "chkJazz", "chkWhole", "chkDim"};

} // namespace

frmSEOptions::frmSEOptions(QWidget* owner) : frmOptionsBase(TestTypes::ScaleEarTraining, owner)
{
    setObjectName(QStringLiteral("frmSEOptions"));
    // Four levels. The clef choice is hidden because the record this page stores has no clef.
    setLevelCount(ScaleLevels::kEarTrainingLevels);
    setClefVisible(false);
    auto* family = new QHBoxLayout(FamilyArea());
    family->setContentsMargins(0, 0, 0, 0);
    m_frScales = new QGroupBox(FamilyArea());
    m_frScales->setObjectName(QStringLiteral("frScales"));
    auto* boxes = new QVBoxLayout(m_frScales);
    for (const char* name : kBoxNames) {
        auto* box = new QCheckBox(m_frScales);
        box->setObjectName(QLatin1String(name));
        boxes->addWidget(box);
        m_groups << box;
        // Bound to clicked rather than toggled, so boxes that code sets from a level or a record
        // do not count as user changes.
        connect(box, &QCheckBox::clicked, this, &frmOptionsBase::UserChanged);
    }
    family->addWidget(m_frScales, 1);

    auto* other = new QVBoxLayout;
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
    // The range comes from CSEStoredOptions; single steps move one beat per minute and page steps
    // ten.
    m_sldSpeed->setRange(CSEStoredOptions::kMinSpeed, CSEStoredOptions::kMaxSpeed);
    m_sldSpeed->setSingleStep(1);
    m_sldSpeed->setPageStep(10);
    // The slider and its label both start at the default tempo before any record is read.
    m_sldSpeed->setValue(CSEStoredOptions::kDefaultSpeed);
    m_lblTempo->setNum(CSEStoredOptions::kDefaultSpeed);
    other->addWidget(m_chkReference);
    other->addLayout(tempo);
    other->addWidget(m_sldSpeed);
    other->addStretch(1);
    family->addLayout(other, 1);
    // valueChanged also fires when setSpeed changes the value, so a read record or a level reset
    // reaches UserChanged too. The label always follows the slider.
    connect(m_sldSpeed, &QSlider::valueChanged, this, [this](int bpm) {
        m_lblTempo->setNum(bpm);
        UserChanged();
    });
}

void frmSEOptions::CaptionFamily()
{
    using namespace ScaleFamilies;
    m_frScales->setTitle(LoadText(TextId::Scales) + QLatin1Char(':'));
    // The first box joins the majors and minors captions with the text for "and"; the other boxes
    // reuse the family captions from ScaleFamilies.
    m_groups[CSEStoredOptions::MajorMinor]->setText(LoadText(TextId::Majors) + QLatin1Char(' ') +
                                                    LoadText(TextId::And) + QLatin1Char(' ') +
                                                    LoadText(TextId::Minors));
    m_groups[CSEStoredOptions::Pentatonic]->setText(LoadText(CaptionText(ScaleFamilies::Pentatonic)));
    m_groups[CSEStoredOptions::Gregorian]->setText(LoadText(CaptionText(ScaleFamilies::Gregorian)));
    m_groups[CSEStoredOptions::Jazz]->setText(LoadText(CaptionText(ScaleFamilies::Jazz)));
    m_groups[CSEStoredOptions::Whole]->setText(LoadText(CaptionText(WholeTones)));
    m_groups[CSEStoredOptions::Dim]->setText(LoadText(CaptionText(Diminished)));
    m_chkReference->setText(LoadText(TextId::ShowFirstNote));
    m_label1->setText(LoadText(TextId::Tempo));
}

QList<bool> frmSEOptions::Groups() const
{
    QList<bool> checked;
    // One flag per box, in box order, which is the order Record stores.
    for (const QCheckBox* box : m_groups)
        checked << box->isChecked();
    return checked;
}

void frmSEOptions::setGroups(const QList<bool>& checked)
{
    // Extra flags are ignored, and boxes beyond the end of checked keep their state.
    for (int group = 0; group < m_groups.size() && group < checked.size(); ++group)
        m_groups[group]->setChecked(checked[group]);
}

bool frmSEOptions::MajorMinor() const
{
    return m_groups[CSEStoredOptions::MajorMinor]->isChecked();
}

bool frmSEOptions::Pentatonic() const
{
    return m_groups[CSEStoredOptions::Pentatonic]->isChecked();
}

bool frmSEOptions::Jazz() const
{
    return m_groups[CSEStoredOptions::Jazz]->isChecked();
}

bool frmSEOptions::Gregorian() const
{
    return m_groups[CSEStoredOptions::Gregorian]->isChecked();
}

int frmSEOptions::Speed() const
{
    return m_sldSpeed->value();
}

void frmSEOptions::setSpeed(int bpm)
{
    m_sldSpeed->setValue(bpm);
}

void frmSEOptions::setReference(bool shown)
{
    m_chkReference->setChecked(shown);
}

// Joins this page's controls with the base's timed, duration, user-defined and level values into
// one record.
CSEStoredOptions frmSEOptions::Record() const
{
    CSEStoredOptions record;
    record.groups = Groups();
    record.timed = Timed();
    record.reference = m_chkReference->isChecked();
    record.duration = DurationSeconds();
    record.speed = Speed();
    record.userDefined = UserDefined();
    record.level = Level();
    return record;
}

void frmSEOptions::ApplyFamilyDefaults()
{
    // A new user starts with the first note shown and the default tempo.
    setReference(true);
    setSpeed(CSEStoredOptions::kDefaultSpeed);
}

void frmSEOptions::ReadRecord(const COptionsReader& reader)
{
    // Every control takes the stored value; the level is set last, after the groups it would
    // otherwise describe.
    const CSEStoredOptions record = CSEStoredOptions::Read(reader);
    setGroups(record.groups);
    setTimed(record.timed);
    setReference(record.reference);
    setDurationSeconds(record.duration);
    setSpeed(record.speed);
    setUserDefined(record.userDefined);
    setLevel(record.level);
}

void frmSEOptions::WriteRecord(COptionsWriter& writer) const
{
    Record().Write(writer);
}

void frmSEOptions::ResetLevelControls()
{
    // Level 0 falls to EarTraining's default, the first box alone, and the tempo returns to its
    // default.
    setGroups(ScaleLevels::EarTraining(0));
    setSpeed(CSEStoredOptions::kDefaultSpeed);
}

void frmSEOptions::SelectLevel(int level)
{
    // Only the groups change with a level; the tempo and the first-note box keep the user's
    // values.
    setGroups(ScaleLevels::EarTraining(level));
}

int frmSEOptions::CollectOptions()
{
    // Returns 0 when at least one scale is selected; otherwise it returns the id of the text
    // asking for one.
    return Scales().isEmpty() ? TextId::YouMustSelectAtLeastOne1180 : 0;
}

void frmSEOptions::CheckAllItems(bool checked)
{
    // A list of equal flags, one per box, sets every group at once.
    setGroups(QList<bool>(m_groups.size(), checked));
}

QWidget* frmSEOptions::ValidationFocus() const
{
    // The first group box is the control tied to the scale selection check.
    return m_groups.front();
}
