/*
 * The options dialog that every exercise family builds on. It lays out a level slider, an area the
 * family fills, All/None buttons for the family's checklist, a clef picker, the timed-exercise
 * controls, and OK, Cancel and Help. Load sets the captions and the family's lists once, then
 * reads the record stored for the test type or applies defaults. The level state m_level brackets
 * loading and preset application, so slider moves and the user's edits only update the level label
 * when that state allows it. OK validates the minutes and the family's choices, and Unload stores
 * the record only after an accepted OK, then hides and deletes the dialog.
 */
#include "exercises/protocol/frmOptionsBase.h"

#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "exercises/protocol/DurationText.h"
#include "exercises/protocol/StoredOptions.h"
#include "exercises/protocol/SystemMessage.h"
#include "notation/CStaffPainter.h"
#include "store/CAllExeOpts.h"
#include "store/CRunState.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kLevelPanelText = TextId::SelectTheExerciseLevelUsingThe;
constexpr int kTimedText = TextId::TimedExercise;
constexpr int kDurationText = TextId::DurationMinutes;
constexpr int kClefText = TextId::Clef;
constexpr int kAllText = TextId::All;
constexpr int kNoneText = TextId::None;
constexpr int kOKText = TextId::OK;
constexpr int kCancelText = TextId::Cancel;
constexpr int kHelpText = TextId::Help;

// Logical size of each clef picture, also used as the combo box's icon size.
const QSize kClefPicture(40, 64);
// High enough that the treble clef's curl above and its tail below both show.
constexpr int kClefPictureY0 = 8;

// An up-down box: only the arrows show, txtMinutes beside it shows the value.
class CUpDown : public QSpinBox {
public:
    // The value still lives in the spin box; hiding its edit and fixing the width leaves only the
    // arrows.
    explicit CUpDown(QWidget* parent) : QSpinBox(parent)
    {
        lineEdit()->hide();
        setFixedWidth(20);
    }
};

QPushButton* makeButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// The pixmap is ratio times the logical size and carries that ratio, so it stays sharp on dense
// screens at a logical 40 by 64; a ratio of 2 gives 80 by 128 pixels.
QPixmap clefPicture(int clef, qreal ratio)
{
    QPixmap picture(kClefPicture * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    CStaffPainter::PaintStaff(painter, clef, kClefPictureY0, kClefPicture.width());
    return picture;
}

} // namespace

// singleType -1 means no test type yet, and Load then skips the stored options until setTestType.
frmOptionsBase::frmOptionsBase(int singleType, QWidget* parent)
    : QDialog(parent), m_testType(singleType)
{
    build();
}

frmOptionsBase::~frmOptionsBase() = default;

// Widgets only; their captions come from ChangeLang.
void frmOptionsBase::build()
{
    setModal(true);
    auto* root = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    root->addLayout(left, 1);

    m_lblLevel = new QLabel(this);
    m_lblLevel->setObjectName(QStringLiteral("lblLevel"));
    m_sldLevel = new QSlider(Qt::Horizontal, this);
    m_sldLevel->setObjectName(QStringLiteral("sldLevel"));
    // A single level until the family calls setLevelCount.
    m_sldLevel->setRange(1, 1);
    m_sldLevel->setPageStep(1);
    m_sldLevel->setTickPosition(QSlider::TicksBelow);
    m_lblLevelVal = new QLabel(this);
    m_lblLevelVal->setObjectName(QStringLiteral("lblLevelVal"));
    m_lblLevel->setBuddy(m_sldLevel);
    left->addWidget(m_lblLevel);
    left->addWidget(m_sldLevel);
    left->addWidget(m_lblLevelVal);

    m_familyArea = new QWidget(this);
    m_familyArea->setObjectName(QStringLiteral("familyArea"));
    left->addWidget(m_familyArea, 1);

    m_listButtons = new QHBoxLayout;
    m_cmdAll = makeButton(this, "cmdAll");
    m_cmdClear = makeButton(this, "cmdClear");
    m_listButtons->addWidget(m_cmdAll);
    m_listButtons->addWidget(m_cmdClear);
    m_listButtons->addStretch(1);
    left->addLayout(m_listButtons);

    m_commonArea = new QWidget(this);
    auto* common = new QVBoxLayout(m_commonArea);
    common->setContentsMargins(0, 0, 0, 0);
    auto* clefRow = new QHBoxLayout;
    m_lblClave = new QLabel(m_commonArea);
    m_lblClave->setObjectName(QStringLiteral("lblClave"));
    m_cboClaves = new QComboBox(m_commonArea);
    m_cboClaves->setObjectName(QStringLiteral("cboClaves"));
    m_cboClaves->setIconSize(kClefPicture);
    m_lblClave->setBuddy(m_cboClaves);
    clefRow->addWidget(m_lblClave);
    clefRow->addWidget(m_cboClaves);
    clefRow->addStretch(1);
    common->addLayout(clefRow);
    auto* timedRow = new QHBoxLayout;
    m_chkTimed = new QCheckBox(m_commonArea);
    m_chkTimed->setObjectName(QStringLiteral("chkTimed"));
    m_lblDuration = new QLabel(m_commonArea);
    m_lblDuration->setObjectName(QStringLiteral("lblDuration"));
    m_txtMinutes = new QLineEdit(m_commonArea);
    m_txtMinutes->setObjectName(QStringLiteral("txtMinutes"));
    m_txtMinutes->setMaximumWidth(60);
    m_udDuration = new CUpDown(m_commonArea);
    m_udDuration->setObjectName(QStringLiteral("udDuration"));
    m_udDuration->setRange(ExerciseDuration::MinSeconds, ExerciseDuration::MaxSeconds);
    m_udDuration->setSingleStep(ExerciseDuration::StepSeconds);
    m_udDuration->setValue(ExerciseDuration::DefaultSeconds);
    timedRow->addWidget(m_chkTimed);
    m_lblDuration->setBuddy(m_txtMinutes);
    timedRow->addWidget(m_lblDuration);
    timedRow->addWidget(m_txtMinutes);
    timedRow->addWidget(m_udDuration);
    timedRow->addStretch(1);
    common->addLayout(timedRow);
    left->addWidget(m_commonArea);

    auto* right = new QVBoxLayout;
    m_cmdOK = makeButton(this, "cmdOK");
    m_cmdOK->setDefault(true);
    m_cmdCancel = makeButton(this, "cmdCancel");
    m_cmdHelp = makeButton(this, "cmdHelp");
    right->addWidget(m_cmdOK);
    right->addWidget(m_cmdCancel);
    right->addWidget(m_cmdHelp);
    right->addStretch(1);
    root->addLayout(right);

    fillClefs();
    m_txtMinutes->setText(ExerciseDuration::MinutesText(m_udDuration->value()));
    // Disables the duration controls to match the unchecked box, since no toggled signal fires for
    // the initial state.
    timedToggled(false);
    // The filter watches the minutes text's focus, for selecting its text and validating on
    // leaving.
    m_txtMinutes->installEventFilter(this);

    connect(m_sldLevel, &QSlider::valueChanged, this, &frmOptionsBase::sliderMoved);
    connect(m_chkTimed, &QCheckBox::toggled, this, &frmOptionsBase::timedToggled);
    // Each arrow step rewrites the minutes text from the new seconds.
    connect(m_udDuration, &QSpinBox::valueChanged, this,
            [this](int seconds) { m_txtMinutes->setText(ExerciseDuration::MinutesText(seconds)); });
    // Checking every item counts as the user's own change, so the level label can follow.
    connect(m_cmdAll, &QPushButton::clicked, this, [this] {
        CheckAllItems(true);
        UserChanged();
    });
    connect(m_cmdClear, &QPushButton::clicked, this, [this] {
        CheckAllItems(false);
        UserChanged();
    });
    connect(m_cmdOK, &QPushButton::clicked, this, &frmOptionsBase::okClicked);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmOptionsBase::reject);
    connect(m_cmdHelp, &QPushButton::clicked, this, &frmOptionsBase::showHelp);
}

// Item index is clef minus 1 and the item data is the clef number; Clave and setClave rely on that
// order. Names go to the tooltips in ChangeLang.
void frmOptionsBase::fillClefs()
{
    for (int clef = 1; clef <= Clefs::Count; ++clef)
        m_cboClaves->addItem(QIcon(clefPicture(clef, devicePixelRatioF())), QString(), clef);
}

// Only the first call acts.
void frmOptionsBase::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    ChangeLang();
    FillFamilyLists();
    if (m_testType != -1)
        loadStoredOptions();
}

// The family hook runs before the record is read, and TestTypeSet after the controls hold the new
// type's values.
void frmOptionsBase::setTestType(int type)
{
    m_testType = type;
    setWindowTitle(TestTypeName(type));
    TestTypeChanged(type);
    loadStoredOptions();
    TestTypeSet();
}

// With no test type the title is left as it is.
void frmOptionsBase::ChangeLang()
{
    if (m_testType != -1)
        setWindowTitle(TestTypeName(m_testType));
    m_lblLevel->setText(LoadText(kLevelPanelText));
    m_chkTimed->setText(LoadText(kTimedText));
    m_lblDuration->setText(LoadText(kDurationText));
    m_lblClave->setText(LoadText(kClefText) + QLatin1Char(':'));
    // Index i names clef i + 1, matching fillClefs.
    for (int i = 0; i < m_cboClaves->count(); ++i)
        m_cboClaves->setItemData(i, ClefName(i + 1), Qt::ToolTipRole);
    // The clefs are pictures and the arrows share the label of the minutes: both are named.
    m_cboClaves->setAccessibleName(LoadText(kClefText));
    m_udDuration->setAccessibleName(LoadText(kDurationText));
    m_cmdAll->setText(LoadText(kAllText));
    m_cmdClear->setText(LoadText(kNoneText));
    m_cmdOK->setText(LoadText(kOKText));
    m_cmdCancel->setText(LoadText(kCancelText));
    m_cmdHelp->setText(LoadText(kHelpText));
    refreshLevelLabel();
    CaptionFamily();
}

// An explicit store wins, else the current user's profile; with neither, loading uses the defaults
// and storing does nothing.
CAllExeOpts* frmOptionsBase::OptionsStore() const
{
    if (m_store)
        return m_store;
    const auto profile = RunState().CurrentUserProf();
    return profile ? &profile->AllExeOpts() : nullptr;
}

// The level state is told that loading is under way, around whatever the record or the defaults
// change.
void frmOptionsBase::loadStoredOptions()
{
    m_level.BeginLoading();
    std::shared_ptr<CExeOpts> record;
    if (CAllExeOpts* store = OptionsStore())
        record = StoredOptions::Find(*store, StoredOptions::Key(m_testType));
    if (record)
        ReadRecord(COptionsReader(record));
    else
        applyDefaults();
    m_level.EndLoading();
    // Rewritten here because setValue with an unchanged value emits no valueChanged, which would
    // leave the old text.
    m_txtMinutes->setText(ExerciseDuration::MinutesText(m_udDuration->value()));
    refreshLevelLabel();
}

// The level goes last, so its preset resets and overrides what the family defaults set on the
// level controls.
void frmOptionsBase::applyDefaults()
{
    setUserDefined(false);
    setTimed(false);
    setDurationSeconds(ExerciseDuration::DefaultSeconds);
    setPlay(true);
    setClave(kDefaultClef);
    ApplyFamilyDefaults();
    ApplyLevel(1);
}

// Runs once. Only an accepted OK stores; Cancel leaves the stored record. deleteLater lets the
// current event handling finish first.
void frmOptionsBase::Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (m_ok) {
        // A record that cannot be stored leaves the profile as it was.
        RunStep({lcExercises(), "options window", "storeOptions"}, [this] { storeOptions(); });
    }
    hide();
    deleteLater();
}

// A fresh record under the type's key replaces the stored one as a whole.
void frmOptionsBase::storeOptions()
{
    CAllExeOpts* store = OptionsStore();
    if (!store)
        return;
    COptionsWriter writer(StoredOptions::Key(m_testType));
    WriteRecord(writer);
    StoredOptions::Replace(*store, writer.Record());
}

int frmOptionsBase::Clave() const
{
    return m_cboClaves->currentIndex() + 1;
}

// A clef outside 1 to the item count, such as 0, leaves the selection unchanged.
void frmOptionsBase::setClave(int clef)
{
    if (clef >= 1 && clef <= m_cboClaves->count())
        m_cboClaves->setCurrentIndex(clef - 1);
}

// -1 marks an untimed exercise; otherwise the seconds of the up-down box.
qint32 frmOptionsBase::Duration() const
{
    return Timed() ? m_udDuration->value() : -1;
}

bool frmOptionsBase::Timed() const
{
    return m_chkTimed->isChecked();
}

void frmOptionsBase::setTimed(bool timed)
{
    m_chkTimed->setChecked(timed);
}

int frmOptionsBase::DurationSeconds() const
{
    return m_udDuration->value();
}

void frmOptionsBase::setDurationSeconds(int seconds)
{
    m_udDuration->setValue(seconds);
}

int frmOptionsBase::Level() const
{
    return m_sldLevel->value();
}

// The level state gets the clamped position; the slider clamps on its own. Its signal is not
// blocked, so a change also runs sliderMoved.
void frmOptionsBase::setLevel(int position)
{
    m_level.setLevel(qBound(m_sldLevel->minimum(), position, m_sldLevel->maximum()));
    m_sldLevel->setValue(position);
    refreshLevelLabel();
}

int frmOptionsBase::LevelCount() const
{
    return m_sldLevel->maximum();
}

void frmOptionsBase::setLevelCount(int levels)
{
    // Never fewer than one level: 0 or a negative count gives the range 1 to 1.
    m_sldLevel->setRange(1, qMax(1, levels));
}

void frmOptionsBase::setUserDefined(bool userDefined)
{
    m_level.setUserDefined(userDefined);
    refreshLevelLabel();
}

// With 5 levels, ApplyLevel(9) applies level 5.
void frmOptionsBase::ApplyLevel(int level)
{
    level = qBound(m_sldLevel->minimum(), level, m_sldLevel->maximum());
    m_level.BeginApply(level);
    {
        // Blocked so sliderMoved does not call ApplyLevel again from inside this one.
        const QSignalBlocker blocker(m_sldLevel);
        m_sldLevel->setValue(level);
    }
    refreshLevelLabel();
    // A preset that fails leaves what it reached; the guard must still come off.
    RunStep({lcExercises(), "options window", "ApplyLevel"}, [&] {
        ResetLevelControls();
        SelectLevel(level);
    });
    m_level.EndApply();
}

// The level state decides whether a slider move applies the level's preset or only relabels.
void frmOptionsBase::sliderMoved(int position)
{
    m_level.setLevel(position);
    if (m_level.SliderApplies())
        ApplyLevel(position);
    else
        refreshLevelLabel();
}

void frmOptionsBase::UserChanged()
{
    // UserChange reports whether the level label needs refreshing.
    if (m_level.UserChange())
        refreshLevelLabel();
}

void frmOptionsBase::refreshLevelLabel()
{
    m_lblLevelVal->setText(m_level.LevelLabel());
}

// The list that All, None and a refusal's focus use; a null list turns off all three.
void frmOptionsBase::setItemList(QListWidget* list)
{
    m_itemList = list;
    if (!list)
        return;
    // Only a check is the user's choice; new captions in another language are not.
    connect(list->model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // An empty roles list means any role may have changed, so it counts as a check.
                if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                    UserChanged();
            });
}

void frmOptionsBase::setClefVisible(bool visible)
{
    m_lblClave->setVisible(visible);
    m_cboClaves->setVisible(visible);
}

void frmOptionsBase::CheckAllItems(bool checked)
{
    if (!m_itemList)
        return;
    for (int i = 0; i < m_itemList->count(); ++i)
        m_itemList->item(i)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

// Where a refused CollectOptions puts the focus; it may be null.
QWidget* frmOptionsBase::ValidationFocus() const
{
    return m_itemList;
}

QString frmOptionsBase::HelpTopic() const
{
    return HelpTopicFor(objectName());
}

void frmOptionsBase::timedToggled(bool timed)
{
    m_lblDuration->setEnabled(timed);
    m_txtMinutes->setEnabled(timed);
    m_udDuration->setEnabled(timed);
}

// A valid text sets the seconds, and through valueChanged the box's text; an invalid one shows the
// message, returns the focus, and selects the text for retyping.
bool frmOptionsBase::ValidateMinutes()
{
    if (const auto seconds = ExerciseDuration::SecondsFromMinutesText(m_txtMinutes->text())) {
        m_udDuration->setValue(*seconds);
        return true;
    }
    refuse(ExerciseDuration::InvalidText, m_txtMinutes);
    m_txtMinutes->selectAll();
    return false;
}

// m_validating stays set while the message box is up, so the focus it takes from the minutes text
// starts no second check.
void frmOptionsBase::refuse(int textId, QWidget* focus)
{
    m_validating = true;
    SystemMessage(LoadText(textId), this);
    m_validating = false;
    if (focus)
        focus->setFocus();
}

// Checks only while the dialog shows, the text is in use and the focus has really gone elsewhere;
// if refuse gave the focus back, nothing runs.
void frmOptionsBase::minutesLeft()
{
    if (!m_validating && isVisible() && m_txtMinutes->isEnabled() && !m_txtMinutes->hasFocus())
        ValidateMinutes();
}

// The minutes are checked only when timed; CollectOptions returns the text id of a refusal, or 0.
// m_ok is what Unload reads.
void frmOptionsBase::okClicked()
{
    if (m_txtMinutes->isEnabled() && !ValidateMinutes())
        return;
    const int refusal = CollectOptions();
    if (refusal != 0) {
        refuse(refusal, ValidationFocus());
        return;
    }
    m_ok = true;
    accept();
}

// m_ok false keeps Unload from storing.
void frmOptionsBase::reject()
{
    m_ok = false;
    QDialog::reject();
}

void frmOptionsBase::showHelp()
{
    ShowHelp(HelpTopic());
}

void frmOptionsBase::keyPressEvent(QKeyEvent* event)
{
    // F1 does what cmdHelp does.
    if (event->key() == Qt::Key_F1) {
        showHelp();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool frmOptionsBase::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtMinutes && event->type() == QEvent::FocusIn) {
        // Deferred, so the click that brought the focus does not undo the selection.
        QTimer::singleShot(0, m_txtMinutes, [box = m_txtMinutes] { box->selectAll(); });
    } else if (watched == m_txtMinutes && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Focus lost to another window (our own message box among them) is no leaving; the
        // check waits until the focus has settled, so the box can take it back.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            QTimer::singleShot(0, this, [this] { minutesLeft(); });
    }
    return QDialog::eventFilter(watched, event);
}
