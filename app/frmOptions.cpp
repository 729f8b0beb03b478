/*
 * The options dialog, with three tabs: MIDI devices and program names, the current user's exercise
 * settings, and the language. The constructor builds the pages and the button row, then load
 * captions them and fills them from the keyboard window's MIDI object, the stored program names
 * and the current user profile, passing each step to guarded. While load runs, m_loading keeps the
 * widgets' change signals from setting the MIDI and names flags. OK always writes the exercise and
 * language settings, writes MIDI and program names only when flagged, and keeps the dialog open
 * when applyMidi fails. OK and Cancel both call the UIChange hook before closing, and option and
 * formula editing go out through hooks.
 */
#include "app/frmOptions.h"

#include "app/ExerciseIndex.h"
#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "base/CError.h"
#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/protocol/TreeBranches.h"
#include "text/WidgetNaming.h"
#include "midi/CMIDI.h"
#include "midi/keyboard/frmKeyboard.h"
#include "midi/sounds/CErrSound.h"
#include "store/CRunState.h"
#include "text/frmError.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Item data role holding an index node's exercise type; group and top nodes read back as 0.
constexpr int kTypeRole = Qt::UserRole;
// 4875 x 7560 twips at 15 twips a pixel.
constexpr int kWidth = 325;
constexpr int kHeight = 504;

const CStepRunner guarded(lcApp, "frmOptions");

// The built-in synthesizer (the mapper's place) first, then the other devices by name.
QStringList outputNames(const CMIDI& midi)
{
    QStringList first;
    QStringList others;
    // Device indices run from 1 to OutDevices() inclusive.
    for (int i = 1; i <= midi.OutDevices(); ++i) {
        const auto device = midi.OutDeviceFromIndex(i);
        (device->ID() == -1 ? first : others) << device->Name();
    }
    // Case-insensitive, so "alpha" sorts before "Beta".
    others.sort(Qt::CaseInsensitive);
    return first + others;
}

QStringList inputNames(const CMIDI& midi)
{
    QStringList names;
    for (int i = 1; i <= midi.InDevices(); ++i)
        names << midi.InDeviceFromIndex(i)->Name();
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Fills a device list, selects the open device and disables an empty list.
void fillDevices(QComboBox* list, const QStringList& names, const QString& open)
{
    list->clear();
    list->addItems(names);
    // indexOf gives -1 when the open device is absent or none is open (open is empty), and max
    // then selects row 0; e.g. names {A, B} with open "C" select A.
    list->setCurrentIndex(std::max<int>(0, names.indexOf(open)));
    list->setEnabled(!names.isEmpty());
}

void setBold(QTreeWidgetItem* item, bool bold)
{
    QFont font = item->font(0);
    font.setBold(bold);
    item->setFont(0, font);
}

QTreeWidgetItem* addIndexNode(QTreeWidgetItem* parent, const IndexNode& node)
{
    // Unlike the navigator's addNode, every node here has a parent: the top items are made by
    // fillExerciseTree.
    auto* item = new QTreeWidgetItem(parent);
    item->setText(0, LoadText(node.text));
    item->setData(0, kTypeRole, node.testType);
    for (const IndexNode& child : node.children)
        addIndexNode(item, child);
    return item;
}

} // namespace

frmOptions::frmOptions(frmKeyboard& keyboard, Hooks hooks, QWidget* parent)
    : QDialog(parent), m_keyboard(keyboard), m_hooks(std::move(hooks))
{
    setObjectName(QStringLiteral("frmOptions"));
    // Tab order 0 MIDI, 1 Exercises, 2 Language matches the indices caption uses for the tab
    // texts.
    m_tb = Named(new QTabWidget(this), "tb");
    m_tb->addTab(buildMidiPage(), QString());
    m_tb->addTab(buildExercisesPage(), QString());
    m_tb->addTab(buildLanguagePage(), QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tb, 1);
    layout->addWidget(buildButtons());
    resize(kWidth, kHeight);
    // load runs last, because caption and the loaders touch widgets on every page.
    load();
}

QWidget* frmOptions::buildMidiPage()
{
    auto* page = Named(new QWidget, "fMIDI");
    m_txtMIDIOut = Named(new QLabel(page), "txtMIDIOut");
    m_cboMIDIOut = Named(new QComboBox(page), "cboMIDIOut");
    m_txtMIDIOut->setBuddy(m_cboMIDIOut);
    m_lblPrgNames = Named(new QLabel(page), "lblPrgNames");
    m_lwNames = Named(new QTreeWidget(page), "lwNames");
    m_lwNames->setColumnCount(2);
    m_lwNames->setRootIsDecorated(false);
    // Besides these triggers, the itemClicked connection below starts editing on any click.
    m_lwNames->setEditTriggers(QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed);
    m_lwNames->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_lblPrgNames->setBuddy(m_lwNames);
    m_lblMIDIIn = Named(new QLabel(page), "lblMIDIIn");
    m_cboMIDIIn = Named(new QComboBox(page), "cboMIDIIn");
    m_lblMIDIIn->setBuddy(m_cboMIDIIn);
    m_chkMIDIThru = Named(new QCheckBox(QStringLiteral("MIDI Thru"), page), "chkMIDIThru");

    auto* layout = new QVBoxLayout(page);
    for (QWidget* w : {static_cast<QWidget*>(m_txtMIDIOut), static_cast<QWidget*>(m_cboMIDIOut),
                       static_cast<QWidget*>(m_lblPrgNames)})
        layout->addWidget(w);
    layout->addWidget(m_lwNames, 1);
    layout->addWidget(m_lblMIDIIn);
    layout->addWidget(m_cboMIDIIn);
    layout->addWidget(m_chkMIDIThru);

    // These only raise m_midiChanged; the devices are written by OK through applyMidi.
    connect(m_cboMIDIOut, &QComboBox::currentIndexChanged, this, &frmOptions::midiChanged);
    connect(m_cboMIDIIn, &QComboBox::currentIndexChanged, this, &frmOptions::midiChanged);
    connect(m_chkMIDIThru, &QCheckBox::clicked, this, &frmOptions::midiChanged);
    // A click on a row edits its name at once.
    connect(m_lwNames, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { m_lwNames->editItem(item, 0); });
    // Any cell change marks the names for saving on OK, except while load fills the list.
    connect(m_lwNames, &QTreeWidget::itemChanged, this, &frmOptions::nameEdited);
    return page;
}

QWidget* frmOptions::buildExercisesPage()
{
    auto* page = Named(new QWidget, "fExe");
    m_chkOptions = Named(new QCheckBox(page), "chkOptions");
    m_chkMIDIAnswer = Named(new QCheckBox(page), "chkMIDIAnswer");
    m_twExe = Named(new QTreeWidget(page), "twExe");
    m_twExe->setHeaderHidden(true);
    m_cmdEdit = Named(new QPushButton(page), "cmdEdit");
    m_cmdFormula = Named(new QPushButton(page), "cmdFormula");
    m_lblErrSnd = Named(new QLabel(page), "lblErrSnd");
    m_lblErrSnd->setWordWrap(true);
    m_lstErr = Named(new QListWidget(page), "lstErr");
    m_lblErrSnd->setBuddy(m_lstErr);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_cmdEdit);
    buttons->addWidget(m_cmdFormula);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_chkOptions);
    layout->addWidget(m_chkMIDIAnswer);
    layout->addWidget(m_twExe, 2);
    layout->addLayout(buttons);
    layout->addWidget(m_lblErrSnd);
    layout->addWidget(m_lstErr, 1);

    connect(m_twExe, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { nodeChosen(item); });
    connect(m_twExe, &QTreeWidget::itemExpanded, this, &frmOptions::nodeExpanded);
    // A double-click edits options only when the chosen exercise has them, as the Edit button's
    // state shows.
    connect(m_twExe, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (m_cmdEdit->isEnabled())
            cmdEdit_Click();
    });
    connect(m_cmdEdit, &QPushButton::clicked, this, &frmOptions::cmdEdit_Click);
    connect(m_cmdFormula, &QPushButton::clicked, this, &frmOptions::cmdFormula_Click);
    connect(m_lstErr, &QListWidget::currentRowChanged, this, &frmOptions::errorSoundChosen);
    return page;
}

QWidget* frmOptions::buildLanguagePage()
{
    auto* page = Named(new QWidget, "fLang");
    // The languages' own names, whatever the language in use.
    m_optEnglish = Named(new QRadioButton(QStringLiteral("English"), page), "optEnglish");
    m_optEspanol = Named(new QRadioButton(QStringLiteral("Castellano"), page), "optEspanol");
    m_chkLangUser = Named(new QCheckBox(page), "chkLangUser");
    // Checked, OK changes only the user's language; unchecked and not locked, it changes the
    // program's language as well.
    m_chkLangUser->setChecked(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(m_optEnglish);
    layout->addWidget(m_optEspanol);
    layout->addSpacing(12);
    layout->addWidget(m_chkLangUser);
    layout->addStretch(1);
    return page;
}

QWidget* frmOptions::buildButtons()
{
    auto* row = new QWidget(this);
    m_cmdOK = Named(new QPushButton(row), "cmdOK");
    m_cmdOK->setDefault(true);
    m_cmdCancel = Named(new QPushButton(row), "cmdCancel");
    m_cmdHelp = Named(new QPushButton(row), "cmdHelp");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(m_cmdOK);
    layout->addWidget(m_cmdCancel);
    layout->addWidget(m_cmdHelp);
    connect(m_cmdOK, &QPushButton::clicked, this, &frmOptions::cmdOK_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmOptions::cmdCancel_Click);
    connect(m_cmdHelp, &QPushButton::clicked, this,
            [] { ShowHelp(HelpTopicFor(QStringLiteral("frmOptions"))); });
    return row;
}

void frmOptions::caption()
{
    setWindowTitle(LoadText(TextId::Options));
    m_tb->setTabText(0, LoadText(TextId::MIDI));
    m_tb->setTabText(1, LoadText(TextId::Exercises));
    m_tb->setTabText(2, LoadText(TextId::Language));
    m_txtMIDIOut->setText(LoadText(TextId::MIDIOut));
    m_lblPrgNames->setText(LoadText(TextId::ClickProgramNamesToEdit));
    m_lwNames->setHeaderLabels({LoadText(TextId::Name), LoadText(TextId::Number)});
    m_lblMIDIIn->setText(LoadText(TextId::MIDIIn));
    m_chkOptions->setText(LoadText(TextId::EditExerciseOptionsBeforePerforming));
    m_chkMIDIAnswer->setText(LoadText(TextId::UseMIDIKeyboardInEarTraining));
    m_twExe->setAccessibleName(LoadText(TextId::Exercises));
    m_cmdEdit->setText(LoadText(TextId::EditOptions));
    // The leading '&' makes the formula text's first letter its keyboard shortcut.
    m_cmdFormula->setText(QLatin1Char('&') + LoadText(TextId::Formula));
    m_lblErrSnd->setText(LoadText(TextId::SelectTheSoundAuriloWillUse));
    // Lists and the tab strip take no name from a label: they get their label's text.
    m_lstErr->setAccessibleName(m_lblErrSnd->text());
    m_lwNames->setAccessibleName(m_lblPrgNames->text());
    m_tb->setAccessibleName(LoadText(TextId::Options));
    m_chkLangUser->setText(LoadText(TextId::ChangeLanguageForCurrentUser));
    m_cmdOK->setText(LoadText(TextId::OK));
    m_cmdCancel->setText(LoadText(TextId::Cancel));
    m_cmdHelp->setText(LoadText(TextId::Help));
}

void frmOptions::load()
{
    // Restores m_loading's previous value when load returns, so filling the widgets sets no change
    // flags.
    const QScopedValueRollback loading(m_loading, true);
    caption();
    guarded([this] { loadDevices(); });
    // Comes after loadDevices because it picks the names by the output list's selected device.
    guarded([this] { loadNames(); });
    // When MIDI is locked the controls still show the current values but cannot be changed.
    if (RunState().IsLocked(LockArea::MIDI)) {
        for (QWidget* w : {static_cast<QWidget*>(m_cboMIDIOut), static_cast<QWidget*>(m_cboMIDIIn),
                           static_cast<QWidget*>(m_chkMIDIThru), static_cast<QWidget*>(m_lwNames)})
            w->setEnabled(false);
    }
    guarded([this] { loadExercises(); });
    guarded([this] { loadLanguage(); });
}

void frmOptions::loadDevices()
{
    const CMIDI* midi = m_keyboard.MIDI();
    // A name is taken only when a device exists and is open; otherwise it is empty and the list
    // selects its first entry.
    const QString openOut = midi && midi->OutDevice() && midi->MIDIOut() ? midi->OutDevice()->Name()
                                                                          : QString();
    const QString openIn = midi && midi->InDevice() && midi->MIDIIn() ? midi->InDevice()->Name()
                                                                      : QString();
    fillDevices(m_cboMIDIOut, midi ? outputNames(*midi) : QStringList(), openOut);
    fillDevices(m_cboMIDIIn, midi ? inputNames(*midi) : QStringList(), openIn);
    const bool both = m_cboMIDIOut->isEnabled() && m_cboMIDIIn->isEnabled();
    m_chkMIDIThru->setEnabled(both);
    // midi->MIDIThru() is reached only when both lists are enabled, which needs non-empty lists
    // and so a non-null midi.
    m_chkMIDIThru->setChecked(both && midi->MIDIThru());
}

void frmOptions::loadNames()
{
    guarded([this] { m_devNames.ReadNames(); });
    // A device without stored names gets a default-constructed CPrgNames.
    const CPrgNames names =
        m_devNames.DevPrgNames(m_cboMIDIOut->currentText()).value_or(CPrgNames());
    m_lwNames->clear();
    QList<QTreeWidgetItem*> rows;
    // One row per program, numbered with three digits: program 7 shows "007".
    for (int program = 0; program < CPrgNames::kProgramCount; ++program) {
        auto* row = new QTreeWidgetItem;
        row->setText(0, names.PrgName(program));
        row->setText(1, QStringLiteral("%1").arg(program, 3, 10, QLatin1Char('0')));
        row->setFlags(row->flags() | Qt::ItemIsEditable);
        rows << row;
    }
    m_lwNames->addTopLevelItems(rows);
}

void frmOptions::loadExercises()
{
    // Without a profile both boxes stay unchecked and the error sound list selects row 0.
    const auto profile = RunState().CurrentUserProf();
    m_chkOptions->setChecked(profile && profile->EditOpts());
    m_chkMIDIAnswer->setChecked(profile && profile->MIDIAnswer());
    fillExerciseTree();
    // Both buttons stay off until nodeChosen sees a node with a type.
    m_cmdEdit->setEnabled(false);
    m_cmdFormula->setEnabled(false);
    CErrSound sound;
    sound.setLanguage(CurrentLang());
    m_lstErr->clear();
    // The list row is the error sound's ID, so applyExercises stores the row number as the sound.
    for (int id = 0; id < sound.Count(); ++id) {
        sound.setID(id);
        m_lstErr->addItem(sound.Name());
    }
    m_lstErr->setCurrentRow(profile ? profile->ErrSound() : 0);
}

void frmOptions::fillExerciseTree()
{
    m_twExe->clear();
    for (int tree = 0; tree < kIndexTreeCount; ++tree) {
        const IndexNode root = IndexTree(tree);
        // Each index tree becomes one top item; it carries no type, so choosing it leaves both
        // buttons off.
        auto* top = new QTreeWidgetItem(m_twExe);
        top->setText(0, LoadText(root.text));
        for (const IndexNode& child : root.children)
            addIndexNode(top, child);
    }
}

void frmOptions::loadLanguage()
{
    m_chkLangUser->setEnabled(!RunState().IsLocked(LockArea::Lang));
    (CurrentLang() != Lang::English ? m_optEspanol : m_optEnglish)->setChecked(true);
}

// ---- events

void frmOptions::midiChanged()
{
    // Ignored while load fills the lists, so only the user's changes count.
    if (!m_loading)
        m_midiChanged = true;
}

void frmOptions::nameEdited()
{
    if (!m_loading)
        m_namesChanged = true;
}

int frmOptions::chosenType() const
{
    const QTreeWidgetItem* item = m_twExe->currentItem();
    return item ? item->data(0, kTypeRole).toInt() : 0;
}

void frmOptions::nodeChosen(QTreeWidgetItem* item)
{
    const int type = item ? item->data(0, kTypeRole).toInt() : 0;
    const bool exercise = type > 0;
    // Edit needs the HasOptions hook to say yes for the type; Formula needs exercise editing not
    // to be locked.
    m_cmdEdit->setEnabled(exercise && m_hooks.HasOptions && m_hooks.HasOptions(type));
    m_cmdFormula->setEnabled(exercise && !RunState().IsLocked(LockArea::Exe));
}

// Only one branch is open at a time; the open node is drawn bold.
void frmOptions::nodeExpanded(QTreeWidgetItem* item)
{
    // FoldOtherBranches returns the nodes it folded, and each of them loses its bold.
    setBold(item, true);
    for (QTreeWidgetItem* folded : FoldOtherBranches(item))
        setBold(folded, false);
}

void frmOptions::cmdEdit_Click()
{
    const int type = chosenType();
    // With no hook set, the button does nothing.
    if (type > 0 && m_hooks.EditOptions)
        guarded([&] { m_hooks.EditOptions(type); });
}

void frmOptions::cmdFormula_Click()
{
    const int type = chosenType();
    if (type > 0 && m_hooks.EditFormula)
        guarded([&] { m_hooks.EditFormula(type); });
}

void frmOptions::errorSoundChosen(int row)
{
    // Row -1 comes from a cleared list; during load nothing is stored or played.
    if (m_loading || row < 0)
        return;
    if (const auto profile = RunState().CurrentUserProf())
        profile->setErrSound(qint16(row));
    guarded([this] { m_keyboard.PlayError(); });
}

void frmOptions::cmdOK_Click()
{
    // m_ok is set even when a failing MIDI device keeps the dialog open.
    m_ok = true;
    guarded([this] { applyExercises(); });
    guarded([this] { applyLanguage(); });
    bool stayOpen = false;
    // stayOpen is set only when applyMidi returns false; the names are still applied.
    if (m_midiChanged)
        guarded([&] { stayOpen = !applyMidi(); });
    if (m_namesChanged)
        guarded([this] { applyNames(); });
    // Staying open keeps m_midiChanged set, so the next OK tries the devices again.
    if (stayOpen)
        return;
    if (m_hooks.UIChange)
        m_hooks.UIChange();
    accept();
}

void frmOptions::cmdCancel_Click()
{
    if (m_hooks.UIChange)
        m_hooks.UIChange();
    reject();
}

void frmOptions::applyExercises()
{
    const auto profile = RunState().CurrentUserProf();
    if (!profile)
        return;
    profile->setEditOpts(m_chkOptions->isChecked());
    profile->setMIDIAnswer(m_chkMIDIAnswer->isChecked());
    // A list with no selection (-1) stores sound 0.
    profile->setErrSound(qint16(std::max(0, m_lstErr->currentRow())));
}

void frmOptions::applyLanguage()
{
    const auto profile = RunState().CurrentUserProf();
    if (!profile)
        return;
    const auto wanted = qint16(m_optEspanol->isChecked() ? Lang::Spanish : Lang::English);
    // Compared before setLang, so the ChangeLang hook runs only when the language really changed.
    const bool changed = profile->Lang() != wanted;
    profile->setLang(wanted);
    // Unchecked and not locked: the program-wide language follows the user's.
    if (!RunState().IsLocked(LockArea::Lang) && !m_chkLangUser->isChecked())
        RunState().PrgOpts().setLang(profile->Lang());
    if (changed && m_hooks.ChangeLang)
        m_hooks.ChangeLang();
}

// False when a device could not be opened; the keyboard window has reported it.
bool frmOptions::applyMidi()
{
    CAurSys& sys = RunState().SysSettings();
    // A disabled list (empty or locked) leaves the stored device as it is.
    if (m_cboMIDIIn->isEnabled())
        sys.setindev(m_cboMIDIIn->currentText());
    if (m_cboMIDIOut->isEnabled())
        sys.setoutdev(m_cboMIDIOut->currentText());
    const auto profile = RunState().CurrentUserProf();
    if (profile && m_chkMIDIThru->isEnabled())
        profile->MIDI().setMIDIThu(m_chkMIDIThru->isChecked());
    if (m_hooks.SaveSysFile)
        guarded([this] { m_hooks.SaveSysFile(); });
    // The result of the keyboard's InitMIDI decides whether OK closes the dialog.
    return m_keyboard.InitMIDI();
}

void frmOptions::applyNames()
{
    CPrgNames names;
    // The names are rebuilt from the rows, where row index equals program number.
    names.setDevName(m_cboMIDIOut->currentText());
    for (int row = 0; row < m_lwNames->topLevelItemCount(); ++row)
        names.setPrgName(row, m_lwNames->topLevelItem(row)->text(0));
    m_devNames.setDevPrgNames(names.DevName(), names);
    try {
        m_devNames.SaveNames();
    } catch (const CError& error) {
        // A failed save is reported, and the keyboard window still takes the edited names after
        // it.
        ShowErr(error, CDevPrgNames::kSaveErrTextId, objectName(), QStringLiteral("cmdOK_Click"));
    }
    m_keyboard.UpdatePrgNames();
}

void frmOptions::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the same help topic as the Help button.
    if (event->key() == Qt::Key_F1) {
        ShowHelp(HelpTopicFor(objectName()));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
