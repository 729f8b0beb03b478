/*
 * Builds the part shared by the interval options windows: a checkable interval list, a cmdPerfect
 * button, and a three-way accidentals frame inside frOther, where subclasses can add more
 * controls. The list's checked rows are stored as a bit mask, row r at bit r. Record gathers the
 * controls into a CIntervalTheoryRecord for storage and for the exercise, and ReadRecord puts one
 * back. Level presets and validation are delegated to the subclass hooks Preset, MinimumIntervals
 * and TooFewText, while a direction, if any, goes through the ReadDirection, WriteDirection and
 * ApplyPresetDirection hooks.
 */
#include "exercises/intervals/frmIntervalOptionsBase.h"

#include "exercises/intervals/CIntervalTheoryRecord.h"
#include "exercises/intervals/IntervalList.h"
#include "exercises/protocol/COptionsReader.h"
#include "text/WidgetNaming.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kIntervalsText = TextId::Intervals;
constexpr int kPerfectText = TextId::MajorsMinorsAndPerfects;
constexpr int kOtherText = TextId::OtherOptions;
constexpr int kAccidentalsText = TextId::Accidentals;
// Indexed by accidental rule 0..2, in the same order as the optAcc buttons and their ids.
constexpr int kAccidentalRuleTexts[] = {TextId::NoAccidentals, TextId::SharpsAndFlats, TextId::AnyAccidental};

} // namespace

frmIntervalOptionsBase::frmIntervalOptionsBase(int testType, int levels, QWidget* parent)
    : frmOptionsBase(testType, parent)
{
    setLevelCount(levels);
    buildFamily();
}

void frmIntervalOptionsBase::buildFamily()
{
    auto* family = new QHBoxLayout(FamilyArea());
    family->setContentsMargins(0, 0, 0, 0);

    m_frIntervals = new QGroupBox(FamilyArea());
    m_frIntervals->setObjectName(QStringLiteral("frIntervals"));
    auto* intervals = new QVBoxLayout(m_frIntervals);
    m_lwIntervals = new QListWidget(m_frIntervals);
    m_lwIntervals->setObjectName(QStringLiteral("lwIntervals"));
    intervals->addWidget(m_lwIntervals);
    // The list gets the stretch, so the window's extra width goes to the interval names.
    family->addWidget(m_frIntervals, 1);

    m_frOther = new QGroupBox(FamilyArea());
    m_frOther->setObjectName(QStringLiteral("frOther"));
    m_otherLayout = new QVBoxLayout(m_frOther);
    m_frAccidentals = new QGroupBox(m_frOther);
    m_frAccidentals->setObjectName(QStringLiteral("frAccidentals"));
    m_accGroup = new QButtonGroup(this);
    // Each button's id in m_accGroup is its rule number, so checkedId reads back the rule
    // directly.
    for (int rule = 0; rule < 3; ++rule) {
        const QByteArray name = "optAcc_" + QByteArray::number(rule);
        QRadioButton* option = AddOption(m_frAccidentals, name.constData());
        m_accGroup->addButton(option, rule);
        m_optAcc << option;
    }
    // Rule 0 starts out checked, so Accidentals has a definite value before any record is read.
    m_optAcc.front()->setChecked(true);
    m_otherLayout->addWidget(m_frAccidentals);
    family->addWidget(m_frOther);

    m_cmdPerfect = new QPushButton(this);
    m_cmdPerfect->setObjectName(QStringLiteral("cmdPerfect"));
    // cmdPerfect is placed third in the list's button row.
    ListButtonRow()->insertWidget(2, m_cmdPerfect);

    setItemList(m_lwIntervals);
    connect(m_cmdPerfect, &QPushButton::clicked, this, [this] {
        // Checking the perfect IDs also unchecks every other row, and UserChanged then marks the
        // result as the user's own choice.
        CheckIntervals(IntervalList::PerfectIds());
        UserChanged();
    });
}

QRadioButton* frmIntervalOptionsBase::AddOption(QGroupBox* frame, const char* name)
{
    // The first option added to a frame gives it a vertical layout, and later options stack
    // beneath it.
    if (!frame->layout())
        new QVBoxLayout(frame);
    auto* option = new QRadioButton(frame);
    option->setObjectName(QLatin1String(name));
    frame->layout()->addWidget(option);
    // Only the user's clicks make the level user defined, not the window's own settings.
    connect(option, &QRadioButton::clicked, this, &frmOptionsBase::UserChanged);
    return option;
}

void frmIntervalOptionsBase::CaptionFamily()
{
    m_frIntervals->setTitle(FrameTitle(kIntervalsText));
    m_lwIntervals->setAccessibleName(LoadText(kIntervalsText));
    m_cmdPerfect->setText(LoadText(kPerfectText));
    m_frOther->setTitle(FrameTitle(kOtherText));
    m_frAccidentals->setTitle(FrameTitle(kAccidentalsText));
    for (int rule = 0; rule < m_optAcc.size(); ++rule)
        m_optAcc[rule]->setText(LoadText(kAccidentalRuleTexts[rule]));
    for (int row = 0; row < m_lwIntervals->count(); ++row)
        m_lwIntervals->item(row)->setText(IntervalList::ItemName(IntervalList::IdAt(row + 1)));
}

void frmIntervalOptionsBase::FillFamilyLists()
{
    // Signals are blocked while the list is rebuilt, so clearing it and adding unchecked items do
    // not look like user changes.
    const QSignalBlocker blocker(m_lwIntervals);
    m_lwIntervals->clear();
    for (qint32 id : IntervalList::AllIds()) {
        auto* item = new QListWidgetItem(IntervalList::ItemName(id), m_lwIntervals);
        item->setData(Qt::UserRole, id);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Every interval in sight, without scrolling.
    const int rows = m_lwIntervals->sizeHintForRow(0) * m_lwIntervals->count();
    m_lwIntervals->setMinimumHeight(rows + 2 * m_lwIntervals->frameWidth() + 2);
}

qint32 frmIntervalOptionsBase::Accidentals() const
{
    // A group with no checked button gives -1, and that is read as rule 0.
    return qMax(0, m_accGroup->checkedId());
}

void frmIntervalOptionsBase::setAccidentals(qint32 rule)
{
    // Rules outside 0..2 are ignored, and the previous choice stays.
    if (rule >= 0 && rule < m_optAcc.size())
        m_optAcc[rule]->setChecked(true);
}

qint32 frmIntervalOptionsBase::IntervalMask() const
{
    qint32 mask = 0;
    for (int row = 0; row < m_lwIntervals->count(); ++row)
        if (m_lwIntervals->item(row)->checkState() == Qt::Checked)
            mask |= qint32(1) << row;
    return mask;
}

void frmIntervalOptionsBase::setIntervalMask(qint32 mask)
{
    for (int row = 0; row < m_lwIntervals->count(); ++row)
        m_lwIntervals->item(row)->setCheckState(mask & (qint32(1) << row) ? Qt::Checked
                                                                          : Qt::Unchecked);
}

void frmIntervalOptionsBase::CheckIntervals(const QList<qint32>& ids)
{
    setIntervalMask(IntervalList::MaskFromIds(ids));
}

void frmIntervalOptionsBase::collectIntervals()
{
    // The IDs come from the list as it stands, in list order, not from the last record read.
    m_intervals = IntervalList::IdsFromMask(IntervalMask());
}

void frmIntervalOptionsBase::ReadRecord(const COptionsReader& reader)
{
    // The subclass's test type selects which stored record is read.
    const CIntervalTheoryRecord record = CIntervalTheoryRecord::Read(TestType(), reader);
    setIntervalMask(record.mask);
    ReadDirection(record);
    setAccidentals(record.accidentals);
    setTimed(record.timed);
    setDurationSeconds(record.duration);
    setPlay(record.play);
    setClave(record.clef);
    setUserDefined(record.userDefined);
    setLevel(record.level);
    // Called last, so Intervals() matches the mask that was just loaded.
    collectIntervals();
}

void frmIntervalOptionsBase::WriteRecord(COptionsWriter& writer) const
{
    // Storage goes through Record, so what is saved is exactly what the exercise would receive.
    Record().Write(writer);
}

CIntervalTheoryRecord frmIntervalOptionsBase::Record() const
{
    CIntervalTheoryRecord record(TestType());
    record.mask = IntervalMask();
    WriteDirection(record);
    record.accidentals = Accidentals();
    record.timed = Timed();
    record.duration = DurationSeconds();
    record.play = Play();
    record.clef = Clave();
    record.userDefined = UserDefined();
    record.level = Level();
    return record;
}

void frmIntervalOptionsBase::ResetLevelControls()
{
    // A reset level means no accidentals, no intervals checked, and ascending direction for
    // windows that have one.
    setAccidentals(0);
    CheckAllItems(false);
    ApplyPresetDirection(CIntervalTheoryRecord::kAscending);
}

void frmIntervalOptionsBase::SelectLevel(int level)
{
    // The subclass supplies the preset; its intervals, accidentals and direction replace the
    // current controls.
    const IntervalLevel preset = Preset(level);
    CheckIntervals(preset.ids);
    setAccidentals(preset.accidentals);
    ApplyPresetDirection(preset.direction);
    collectIntervals();
}

int frmIntervalOptionsBase::CollectOptions()
{
    collectIntervals();
    // Returns 0 when enough intervals are checked, otherwise the subclass's refusal text id; for
    // identification, a single checked interval returns kTooFewText.
    return m_intervals.size() < MinimumIntervals() ? TooFewText() : 0;
}
