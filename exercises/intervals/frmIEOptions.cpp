/*
 * Options window for melodic and harmonic interval ear training, built on frmOptionsBase. It holds
 * a checkable interval list, a direction group, check boxes for compound intervals and the first
 * note, and a speed slider. Its state travels as a CIEStoredOptions: ReadRecord fills the controls
 * from one, Record builds one from them, and WriteRecord stores that same value, so the stored
 * options and the exercise see the same fields. TestTypeChanged fits the slider, the speed label
 * and the direction buttons to the type; harmonic training is kept ascending. User clicks and
 * slider moves reach UserChanged through signal connections.
 */
#include "exercises/intervals/frmIEOptions.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/CIEStoredOptions.h"
#include "exercises/intervals/IEIntervalList.h"
#include "exercises/intervals/IELevels.h"
#include "exercises/intervals/IESpeed.h"
#include "text/WidgetNaming.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int kIntervalsText = TextId::Intervals;
constexpr int kPerfectText = TextId::MajorsMinorsAndPerfects;
constexpr int kDirectionText = TextId::Direction;
constexpr int kAscendingText = TextId::Ascending;
constexpr int kDescendingText = TextId::Descending;
constexpr int kBothText = TextId::Both;
constexpr int kOtherText = TextId::OtherOptions;
constexpr int kCompoundText = TextId::CompoundIntervals;
constexpr int kReferenceText = TextId::ShowFirstNote;
constexpr int kTooFewText = TextId::AtLeastTwoIntervalsTypesMust;
constexpr int kMinIntervals = 2;

constexpr int kIdRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;

QString capitalised(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

frmIEOptions::frmIEOptions(QWidget* parent) : frmOptionsBase(-1, parent)
{
    setObjectName(QStringLiteral("frmIEOptions"));
    // The level count is set before the controls are built.
    setLevelCount(IELevels::kCount);
    buildFamily();
    // buildFamily must run first, because it creates the m_lwIntervals that setItemList receives.
    setItemList(m_lwIntervals);
}

void frmIEOptions::buildFamily()
{
    QWidget* area = FamilyArea();
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    m_frIntervals = Named(new QGroupBox(area), "frIntervals");
    auto* intervals = new QVBoxLayout(m_frIntervals);
    m_lwIntervals = Named(new QListWidget(m_frIntervals), "lwIntervals");
    intervals->addWidget(m_lwIntervals);
    // With stretch 1 the interval list takes the row's spare width.
    row->addWidget(m_frIntervals, 1);

    auto* right = new QVBoxLayout;
    m_frDirection = Named(new QGroupBox(area), "frDirection");
    auto* directions = new QVBoxLayout(m_frDirection);
    m_optAsc = Named(new QRadioButton(m_frDirection), "optAsc");
    m_optDesc = Named(new QRadioButton(m_frDirection), "optDesc");
    m_optBoth = Named(new QRadioButton(m_frDirection), "optBoth");
    // clicked fires on user clicks but not on setChecked, so setDirection never marks the options
    // as the user's own.
    for (QRadioButton* option : {m_optAsc, m_optDesc, m_optBoth}) {
        directions->addWidget(option);
        connect(option, &QRadioButton::clicked, this, &frmOptionsBase::UserChanged);
    }
    // Ascending starts checked, so Direction is defined before a record is read.
    m_optAsc->setChecked(true);
    right->addWidget(m_frDirection);

    m_frOther = Named(new QGroupBox(area), "frOther");
    auto* other = new QVBoxLayout(m_frOther);
    m_chkCompound = Named(new QCheckBox(m_frOther), "chkCompound");
    m_chkReference = Named(new QCheckBox(m_frOther), "chkReference");
    // The first note is shown by default; ApplyFamilyDefaults restores this.
    m_chkReference->setChecked(true);
    other->addWidget(m_chkCompound);
    other->addWidget(m_chkReference);
    auto* speedRow = new QHBoxLayout;
    m_label1 = Named(new QLabel(m_frOther), "Label1");
    m_lblTempo = Named(new QLabel(m_frOther), "lblTempo");
    speedRow->addWidget(m_label1);
    speedRow->addWidget(m_lblTempo);
    speedRow->addStretch(1);
    other->addLayout(speedRow);
    m_sldSpeed = Named(new QSlider(Qt::Horizontal, m_frOther), "sldSpeed");
    // The label's access key moves focus to the slider.
    m_label1->setBuddy(m_sldSpeed);
    other->addWidget(m_sldSpeed);
    right->addWidget(m_frOther);
    right->addStretch(1);
    row->addLayout(right);

    m_cmdPerfect = Named(new QPushButton(this), "cmdPerfect");
    // The button is inserted at index 2 of the list's button row, after the first two buttons
    // there.
    ListButtonRow()->insertWidget(2, m_cmdPerfect);

    connect(m_chkCompound, &QCheckBox::clicked, this, &frmOptionsBase::UserChanged);
    // Only taking the first note away makes the exercise the user's own.
    connect(m_chkReference, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked)
            UserChanged();
    });
    // Unlike clicked, valueChanged also fires when code moves the slider; TestTypeChanged blocks
    // it while it changes the range.
    connect(m_sldSpeed, &QSlider::valueChanged, this, &frmIEOptions::speedChanged);
    connect(m_cmdPerfect, &QPushButton::clicked, this, [this] {
        // CheckIntervals unchecks every other item, so the button replaces the selection instead
        // of adding to it.
        checkPerfects();
        UserChanged();
    });
    // Gives the slider and the direction buttons the melodic setup, so they are valid before
    // another type is chosen.
    TestTypeChanged(TestTypes::MelodicIntervalEarTraining);
}

void frmIEOptions::CaptionFamily()
{
    m_frIntervals->setTitle(FrameTitle(kIntervalsText));
    m_lwIntervals->setAccessibleName(LoadText(kIntervalsText));
    m_cmdPerfect->setText(LoadText(kPerfectText));
    m_frDirection->setTitle(FrameTitle(kDirectionText));
    m_optAsc->setText(capitalised(LoadText(kAscendingText)));
    m_optDesc->setText(capitalised(LoadText(kDescendingText)));
    m_optBoth->setText(LoadText(kBothText));
    m_frOther->setTitle(FrameTitle(kOtherText));
    m_chkCompound->setText(LoadText(kCompoundText));
    m_chkReference->setText(LoadText(kReferenceText));
    m_label1->setText(LoadText(IESpeed::LabelText(TestType())));
    // Each item keeps its interval ID in kIdRole, so renaming after a language change does not
    // depend on item positions.
    for (int i = 0; i < m_lwIntervals->count(); ++i) {
        QListWidgetItem* item = m_lwIntervals->item(i);
        item->setText(IEIntervalList::Name(item->data(kIdRole).toInt()));
    }
}

void frmIEOptions::FillFamilyLists()
{
    // Signals are blocked while the list is rebuilt, so listeners see no item changes from the
    // rebuild.
    const QSignalBlocker blocker(m_lwIntervals);
    m_lwIntervals->clear();
    for (const qint32 id : IEIntervalList::kIds) {
        auto* item = new QListWidgetItem(IEIntervalList::Name(id), m_lwIntervals);
        item->setData(kIdRole, id);
        // Only the octave item carries a key in kKeyRole.
        if (id == IEIntervalList::kOctaveId)
            item->setData(kKeyRole, QLatin1String(IEIntervalList::kOctaveKey));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Every item starts unchecked; CheckIntervals or a preset checks them later.
        item->setCheckState(Qt::Unchecked);
    }
}

void frmIEOptions::TestTypeChanged(int type)
{
    const IESpeed::SliderRange range = IESpeed::RangeFor(type);
    {
        // setRange can clamp the current value and emit valueChanged; the blocker keeps that from
        // counting as a user change, and refreshTempoLabel below shows the clamped value.
        const QSignalBlocker blocker(m_sldSpeed);
        m_sldSpeed->setRange(range.min, range.max);
        m_sldSpeed->setSingleStep(range.smallStep);
        m_sldSpeed->setPageStep(range.largeStep);
    }
    m_label1->setText(LoadText(IESpeed::LabelText(type)));
    // The numeric speed is shown only for types where IESpeed says it applies.
    m_lblTempo->setVisible(IESpeed::ShowsValue(type));
    refreshTempoLabel();
    // Two notes sounding together have no direction.
    const bool directions = type != TestTypes::HarmonicIntervalEarTraining;
    // Ascending is checked before the other two buttons are disabled, so no disabled button is
    // left checked.
    if (!directions)
        setDirection(1);
    m_optDesc->setEnabled(directions);
    m_optBoth->setEnabled(directions);
}

void frmIEOptions::ApplyFamilyDefaults()
{
    // Only the first-note box has a family default; the other controls come from levels or
    // records.
    m_chkReference->setChecked(true);
}

void frmIEOptions::ReadRecord(const COptionsReader& record)
{
    CIEStoredOptions stored;
    stored.Read(record);
    // The stored mask is turned back into interval IDs, the reverse of checkedMask.
    CheckIntervals(IEIntervalList::IdsFromMask(stored.mask));
    // Any stored direction other than 1 or -1 reads as both; for example, a stored 5 becomes 0.
    setDirection(stored.direction == 1 || stored.direction == -1 ? stored.direction : 0);
    // Harmonic training overrides the stored direction with ascending.
    if (TestType() == TestTypes::HarmonicIntervalEarTraining)
        setDirection(1);
    m_chkCompound->setChecked(stored.compound);
    setTimed(stored.timed);
    setDurationSeconds(stored.duration);
    m_chkReference->setChecked(stored.reference);
    setSpeed(stored.speed);
    setClave(stored.clef);
    setUserDefined(stored.userDefined);
    setLevel(stored.level);
}

void frmIEOptions::WriteRecord(COptionsWriter& record) const
{
    // The stored form is exactly what Record gives the exercise.
    Record().Write(record);
}

CIEStoredOptions frmIEOptions::Record() const
{
    CIEStoredOptions stored;
    stored.mask = checkedMask();
    stored.direction = Direction();
    stored.compound = Compound();
    stored.timed = Timed();
    stored.duration = DurationSeconds();
    stored.reference = Reference();
    stored.speed = Speed();
    stored.clef = Clave();
    stored.userDefined = UserDefined();
    stored.level = Level();
    return stored;
}

void frmIEOptions::ResetLevelControls()
{
    // A reset gives ascending, no compound intervals, no checked intervals and the base speed.
    setDirection(1);
    m_chkCompound->setChecked(false);
    CheckAllItems(false);
    setSpeed(IELevels::kBaseSpeed);
}

void frmIEOptions::SelectLevel(int level)
{
    // The preset depends on both the level and the current test type.
    const IELevels::Preset preset = IELevels::ForLevel(level, TestType());
    CheckIntervals(preset.ids);
    // Harmonic training keeps ascending whatever the preset says.
    if (TestType() != TestTypes::HarmonicIntervalEarTraining)
        setDirection(preset.direction);
    m_chkCompound->setChecked(preset.compound);
    setSpeed(preset.speed);
}

int frmIEOptions::CollectOptions()
{
    // Returns the message id when fewer than two items are checked and 0 otherwise; for example, a
    // single checked interval gives kTooFewText.
    return Intervals().size() < kMinIntervals ? kTooFewText : 0;
}

QList<qint32> frmIEOptions::Intervals() const
{
    QList<qint32> ids;
    for (int i = 0; i < m_lwIntervals->count(); ++i)
        if (m_lwIntervals->item(i)->checkState() == Qt::Checked)
            ids << m_lwIntervals->item(i)->data(kIdRole).toInt();
    return ids;
}

qint32 frmIEOptions::Direction() const
{
    // Descending is tested first; with neither descending nor both checked the answer is 1.
    if (m_optDesc->isChecked())
        return -1;
    return m_optBoth->isChecked() ? 0 : 1;
}

bool frmIEOptions::Compound() const
{
    return m_chkCompound->isChecked();
}

bool frmIEOptions::Reference() const
{
    return m_chkReference->isChecked();
}

qint32 frmIEOptions::Tempo() const
{
    // Milliseconds come from IESpeed for the current type at the slider's position.
    return IESpeed::Tempo(TestType(), Speed());
}

int frmIEOptions::Speed() const
{
    return m_sldSpeed->value();
}

void frmIEOptions::CheckIntervals(const QList<qint32>& ids)
{
    for (int i = 0; i < m_lwIntervals->count(); ++i) {
        QListWidgetItem* item = m_lwIntervals->item(i);
        // IDs that match no item are ignored, and every item not named is unchecked.
        item->setCheckState(ids.contains(item->data(kIdRole).toInt()) ? Qt::Checked
                                                                      : Qt::Unchecked);
    }
}

void frmIEOptions::setDirection(qint32 direction)
{
    // Any value other than 1 or -1 selects both.
    QRadioButton* option = direction == 1 ? m_optAsc : direction == -1 ? m_optDesc : m_optBoth;
    option->setChecked(true);
}

void frmIEOptions::setSpeed(int value)
{
    m_sldSpeed->setValue(value);
    refreshTempoLabel();
}

void frmIEOptions::speedChanged(int value)
{
    (void)value;
    refreshTempoLabel();
    UserChanged();
}

void frmIEOptions::refreshTempoLabel()
{
    // The label shows the slider's position, not Tempo's milliseconds.
    m_lblTempo->setText(QString::number(m_sldSpeed->value()));
}

void frmIEOptions::checkPerfects()
{
    CheckIntervals(IEIntervalList::PerfectIds());
}

qint32 frmIEOptions::checkedMask() const
{
    // The mask is built from the checked IDs; ReadRecord turns it back with IdsFromMask.
    return IEIntervalList::Mask(Intervals());
}
