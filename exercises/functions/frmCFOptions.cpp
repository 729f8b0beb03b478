/*
 * Options window for the harmonic-function exercises: a checkable list of function families, three
 * scale choices, and a key-signature limit. The base class keeps the timed, duration, play, level
 * and clef settings. Record gathers all of them into a CFunctionRecord. ReadRecord,
 * ApplyFamilyDefaults and SelectLevel write a record or a level preset back into the controls.
 * m_functions, the families the mask selects, is refreshed by collectFunctions. CollectOptions
 * uses it to refuse an empty selection.
 */
#include "exercises/functions/frmCFOptions.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/FunctionLevels.h"
#include "exercises/protocol/COptionsReader.h"
#include "text/WidgetNaming.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kChordsText = TextId::Chords;
constexpr int kOtherText = TextId::OtherOptions;
constexpr int kScalesText = TextId::Scales;
constexpr int kKeyLimitText = TextId::LimitKeySignaturesTo4Accidentals;
// optScale(0..2), in scale-choice order.
constexpr int kScaleChoiceTexts[] = {TextId::Majors, TextId::Minors, TextId::Both1024};

} // namespace

frmCFOptions::frmCFOptions(QWidget* parent) : frmOptionsBase(-1, parent)
{
    setObjectName(QStringLiteral("frmCFOptions"));
    setLevelCount(FunctionLevels::kCount);
    buildFamily();
    // The list must exist before the base class is given it.
    setItemList(m_lwFunctions);
}

void frmCFOptions::buildFamily()
{
    QWidget* area = FamilyArea();
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);

    m_frame2 = Named(new QGroupBox(area), "Frame2");
    auto* chords = new QVBoxLayout(m_frame2);
    m_lwFunctions = Named(new QListWidget(m_frame2), "lwFunctions");
    chords->addWidget(m_lwFunctions);
    row->addWidget(m_frame2, 1);

    m_frame4 = Named(new QGroupBox(area), "Frame4");
    auto* other = new QVBoxLayout(m_frame4);
    m_frame1 = Named(new QGroupBox(m_frame4), "Frame1");
    auto* scales = new QVBoxLayout(m_frame1);
    m_scaleGroup = new QButtonGroup(this);
    // Each button's id is its choice, so checkedId returns the choice directly. setScaleChoice
    // indexes m_optScale with the same value.
    for (int choice = CFunctionRecord::kMajors; choice <= CFunctionRecord::kBoth; ++choice) {
        const QByteArray name = "optScale_" + QByteArray::number(choice);
        auto* option = Named(new QRadioButton(m_frame1), name.constData());
        scales->addWidget(option);
        m_scaleGroup->addButton(option, choice);
        m_optScale << option;
        connect(option, &QRadioButton::clicked, this, &frmOptionsBase::UserChanged);
    }
    // One button starts checked, so a choice is normally present.
    m_optScale.front()->setChecked(true);
    other->addWidget(m_frame1);
    m_chkKey = Named(new QCheckBox(m_frame4), "chkKey");
    // The key-signature limit starts on.
    m_chkKey->setChecked(true);
    other->addWidget(m_chkKey);
    other->addStretch(1);
    row->addWidget(m_frame4);

    connect(m_chkKey, &QCheckBox::clicked, this, &frmOptionsBase::UserChanged);
}

void frmCFOptions::CaptionFamily()
{
    m_frame2->setTitle(FrameTitle(kChordsText));
    m_lwFunctions->setAccessibleName(LoadText(kChordsText));
    m_frame4->setTitle(FrameTitle(kOtherText));
    m_frame1->setTitle(FrameTitle(kScalesText));
    for (int choice = 0; choice < m_optScale.size(); ++choice)
        m_optScale[choice]->setText(LoadText(kScaleChoiceTexts[choice]));
    m_chkKey->setText(LoadText(kKeyLimitText));
    // Rows are captioned by row number, which matches the family because FillFamilyLists adds the
    // families in order.
    for (int row = 0; row < m_lwFunctions->count(); ++row)
        m_lwFunctions->item(row)->setText(HarmonicFunctionName(row));
}

void frmCFOptions::FillFamilyLists()
{
    // Signals are blocked so that clearing and refilling the list fire no item-change
    // notifications.
    const QSignalBlocker blocker(m_lwFunctions);
    m_lwFunctions->clear();
    for (int family = 0; family < HarmonicFamilies::Count; ++family) {
        auto* item = new QListWidgetItem(HarmonicFunctionName(family), m_lwFunctions);
        // The family is stored on the item, and the mask bits are taken from this data, not from
        // the row.
        item->setData(Qt::UserRole, family);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // Every family in sight, without scrolling.
    const int rows = m_lwFunctions->sizeHintForRow(0) * m_lwFunctions->count();
    m_lwFunctions->setMinimumHeight(rows + 2 * m_lwFunctions->frameWidth() + 2);
}

QList<qint32> frmCFOptions::MScales() const
{
    return CFunctionRecord::ScalesOf(ScaleChoice());
}

bool frmCFOptions::LimitKey() const
{
    return m_chkKey->isChecked();
}

void frmCFOptions::setLimitKey(bool limit)
{
    m_chkKey->setChecked(limit);
}

qint32 frmCFOptions::ScaleChoice() const
{
    // checkedId returns -1 when no button is checked, and qMax turns that into kMajors.
    return qMax(CFunctionRecord::kMajors, m_scaleGroup->checkedId());
}

void frmCFOptions::setScaleChoice(qint32 choice)
{
    // A choice out of range is ignored, and the current button stays checked.
    if (choice >= 0 && choice < m_optScale.size())
        m_optScale[choice]->setChecked(true);
}

qint32 frmCFOptions::FunctionMask() const
{
    qint32 mask = 0;
    for (int row = 0; row < m_lwFunctions->count(); ++row) {
        const QListWidgetItem* item = m_lwFunctions->item(row);
        if (item->checkState() == Qt::Checked)
            mask |= qint32(1) << item->data(Qt::UserRole).toInt();
    }
    return mask;
}

void frmCFOptions::setFunctionMask(qint32 mask)
{
    for (int row = 0; row < m_lwFunctions->count(); ++row) {
        QListWidgetItem* item = m_lwFunctions->item(row);
        // Mask bits with no matching item have no effect.
        const bool checked = mask & (qint32(1) << item->data(Qt::UserRole).toInt());
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

void frmCFOptions::collectFunctions()
{
    // Refreshed from the current check marks, so it follows the latest mask.
    m_functions = CFunctionRecord::FamiliesOf(FunctionMask());
}

CFunctionRecord frmCFOptions::Record() const
{
    CFunctionRecord record;
    record.timed = Timed();
    record.limitKey = LimitKey();
    record.duration = DurationSeconds();
    record.scaleChoice = ScaleChoice();
    record.mask = FunctionMask();
    record.play = Play();
    record.userDefined = UserDefined();
    record.level = Level();
    record.clef = Clave();
    return record;
}

void frmCFOptions::ApplyFamilyDefaults()
{
    // A default-constructed record carries the defaults for the family controls.
    const CFunctionRecord fresh;
    setLimitKey(fresh.limitKey);
    setScaleChoice(fresh.scaleChoice);
    setFunctionMask(fresh.mask);
}

void frmCFOptions::ReadRecord(const COptionsReader& reader)
{
    const CFunctionRecord record = CFunctionRecord::Read(reader);
    setTimed(record.timed);
    setLimitKey(record.limitKey);
    setDurationSeconds(record.duration);
    setScaleChoice(record.scaleChoice);
    setFunctionMask(record.mask);
    setPlay(record.play);
    setUserDefined(record.userDefined);
    setLevel(record.level);
    setClave(record.clef);
    // Collected after the mask is applied, so m_functions matches the controls.
    collectFunctions();
}

void frmCFOptions::WriteRecord(COptionsWriter& writer) const
{
    Record().Write(writer);
}

void frmCFOptions::ResetLevelControls()
{
    // Clears every family check, selects majors only, and turns the key limit back on.
    CheckAllItems(false);
    setScaleChoice(CFunctionRecord::kMajors);
    setLimitKey(true);
}

void frmCFOptions::SelectLevel(int level)
{
    const FunctionLevel preset = FunctionLevels::Preset(level);
    setFunctionMask(preset.mask);
    setScaleChoice(preset.scaleChoice);
    setLimitKey(preset.limitKey);
    // Collected after the preset is applied, so m_functions matches it.
    collectFunctions();
}

int frmCFOptions::CollectOptions()
{
    collectFunctions();
    // A nonzero result is the text id that reports that no family was chosen.
    return m_functions.isEmpty() ? kNoFamilyText : 0;
}
