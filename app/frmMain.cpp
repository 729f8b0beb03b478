/*
 * Runs the main window: an MDI area holding the exercise, tool, keyboard and score windows, with
 * menus, a toolbar and a navigator that drops down from the index button. Keyboard, score and
 * progress windows, the options dialog and the history recorder are attached later as hook
 * structures or functions, and entries whose hook or registry factory is missing are shown
 * disabled. Exercises and tools start through their registries after whatever runs is closed; the
 * started window reports back through NotifyStartTest and NotifyEndTest, which set and clear
 * m_exercise and m_tool. UIChange brings toolbar buttons, tips, menu states and window hooks in
 * line with which windows are shown and whether a test runs, and is called after each such change.
 */
#include "app/frmMain.h"

#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "app/CExerciseRegistry.h"
#include "app/CMainMenus.h"
#include "app/CToolRegistry.h"
#include "app/ToolbarImages.h"
#include "app/WindowArrangement.h"
#include "app/frmAbout.h"
#include "app/frmNavigator.h"
#include "app/help/HelpFiles.h"
#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "app/help/WebLinks.h"
#include "base/CError.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CNoteMenu.h"
#include "store/CRunState.h"
#include "text/MainWindowRef.h"
#include "text/InterfaceLanguage.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/frmError.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

#include <algorithm>

namespace {

constexpr int kExerciseTip = TextId::Exercise;
constexpr int kShowKeyboardTip = TextId::ShowKeyboard;
constexpr int kHideKeyboardTip = TextId::HideKeyboard;
constexpr int kShowScoreTip = TextId::ShowScore;
constexpr int kHideScoreTip = TextId::HideScore;
constexpr int kHelpTopicsTip = TextId::HelpTopics;
constexpr int kExerciseFailedText = TextId::ErrorPerformingRequestedExercise;

// Positions run from 1 to 12; 1, 3, 4, 5 and 12 are buttons and the rest separators, so
// ToolbarButton returns null for 2 and for 6 to 11.
constexpr int kIndexButton = 1;
constexpr int kKeyboardButton = 3;
constexpr int kScoreButton = 4;
constexpr int kProgressButton = 5;
constexpr int kHelpButton = 12;
constexpr int kToolbarPositions = 12;

// View menu entries are looked up by object name; the keyboard, score and toolbar entries are made
// checkable in the constructor.
const QString kKeyboardEntry = QStringLiteral("mnuViewItem_0");
const QString kScoreEntry = QStringLiteral("mnuViewItem_1");
const QString kToolbarEntry = QStringLiteral("mnuViewItem_4");
const QString kOptionsEntry = QStringLiteral("mnuViewItem_8");

// Each step of a handler runs on its own: a failing one is logged and skipped.
const CStepRunner guarded(lcApp, "frmMain");

// A window is shown and hidden through its MDI frame when it has one.
QWidget* frameOf(QWidget* window)
{
    // For a window inside a QMdiSubWindow the sub-window is returned; a top-level or otherwise
    // parented window is returned itself, and null stays null.
    if (!window)
        return nullptr;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        return sub;
    return window;
}

bool shownIn(const QWidget* owner, QWidget* window)
{
    QWidget* frame = frameOf(window);
    // isVisibleTo judges visibility relative to the main window, so hiding or minimizing the main
    // window does not change the answer.
    return frame && frame->isVisibleTo(owner);
}

// Closes a window as its own button would, so it records what it must first.
void pressOrClose(QWidget* window, const QString& button)
{
    if (!window)
        return;
    // findChild searches every descendant by object name, so the button may sit inside nested
    // layouts.
    auto* cmd = window->findChild<QAbstractButton*>(button);
    if (cmd && cmd->isEnabled())
        cmd->click();
    else // as the close box does: it still works while the button waits for a pause to end
        frameOf(window)->close();
}

// The key a typed character stands for: control characters as their keys (Enter must still
// press a default button), letters as their capital.
int keyOfCharacter(QChar character)
{
    // Example: '\r' and '\n' both give Key_Return, and 'a' gives 'A', which is Qt::Key_A since
    // Qt's letter key codes are the capital letters' codes.
    switch (character.unicode()) {
    case u'\r':
    case u'\n':
        return Qt::Key_Return;
    case u'\b':
        return Qt::Key_Backspace;
    case u'\t':
        return Qt::Key_Tab;
    case 0x1b:
        return Qt::Key_Escape;
    default:
        return character.toUpper().unicode();
    }
}

QRect globalFrame(QWidget* frame)
{
    // A child frame's geometry is in its parent's coordinates and is mapped to the screen; a
    // top-level window's frame geometry is already global.
    QRect rect = frame->frameGeometry();
    if (QWidget* parent = frame->parentWidget(); parent && !frame->isWindow())
        rect.moveTopLeft(parent->mapToGlobal(rect.topLeft()));
    return rect;
}

} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("frmMain"));
    m_mdi->setObjectName(QStringLiteral("mdiArea"));
    // A child window larger than a small screen can still be scrolled into view.
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    setWindowTitle(AppTitle());
    SetMainWindow(this);

    m_menus = new CMainMenus(menuBar(), this);
    for (const QString& name : {kKeyboardEntry, kScoreEntry, kToolbarEntry})
        m_menus->Entry(name)->setCheckable(true);
    // Every menu command arrives through chosen and is dispatched in menuChosen; the View menu is
    // refreshed each time it is about to open.
    connect(m_menus, &CMainMenus::chosen, this, &frmMain::menuChosen);
    connect(m_menus->Menu(QStringLiteral("mnuView")), &QMenu::aboutToShow, this,
            &frmMain::viewMenuOpening);
    m_noteMenu = new CNoteMenu(this);

    buildToolbar();
    m_navigator = new frmNavigator(this);
    // A navigator choice starts the exercise marked as from the navigator, so its end shows the
    // navigator again.
    connect(m_navigator, &frmNavigator::exerciseChosen, this,
            [this](int type) { Action(type, true); });
    connect(m_navigator, &frmNavigator::keyTyped, this, &frmMain::SendKey2Test);
    connect(m_navigator, &frmNavigator::closedByUser, this, [] { FocusMainWindow(); });
    // A factory registered later enables its menu entry at once.
    connect(&ExerciseRegistry(), &CExerciseRegistry::Changed, this, &frmMain::refreshEnabled);
    connect(&ToolRegistry(), &CToolRegistry::Changed, this, &frmMain::refreshEnabled);

    // The toolbar is built before these calls, since setToolbarTips and UIChange dereference its
    // buttons.
    captionMenus();
    setToolbarTips();
    refreshEnabled();
    UIChange();
    resize(Twips::ToPixels(kMainDefaultWidthTwips), Twips::ToPixels(kMainDefaultHeightTwips));
    SetHelpFile();
}

frmMain::~frmMain()
{
    // A running exercise or tool still talks to the keyboard link, which goes before the
    // child windows do.
    for (QPointer<QWidget>* running : {&m_exercise, &m_tool})
        if (*running)
            delete frameOf(*running);
    // The registration is cleared only if it still points here, leaving any newer main window
    // registered.
    if (MainWindow() == this)
        SetMainWindow(nullptr);
}

void frmMain::buildToolbar()
{
    m_toolbar = addToolBar(QString());
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(24, 24));
    // Button positions and their pictures; every other position is a separator.
    const QHash<int, int> images{
        {kIndexButton, 1}, {kKeyboardButton, 2}, {kScoreButton, 3}, {kProgressButton, 9},
        {kHelpButton, 8}};
    // Result: positions 2 and 6 are visible separators and 7 to 11 hidden ones, giving index |
    // keyboard score progress | help.
    for (int position = 1; position <= kToolbarPositions; ++position) {
        QAction* action = images.contains(position)
                              ? m_toolbar->addAction(ToolbarImage(images[position]), QString())
                              : m_toolbar->addSeparator();
        action->setObjectName(QStringLiteral("Toolbar1Button_%1").arg(position));
        // One visible line before the help button is gap enough.
        if (position > kProgressButton + 1 && position < kHelpButton)
            action->setVisible(false);
        m_toolbarActions.append(action);
    }
    // These two are checkable so UIChange can mirror their window's visibility; a click flips the
    // window and UIChange then sets the check from what is actually shown.
    ToolbarButton(kKeyboardButton)->setCheckable(true);
    ToolbarButton(kScoreButton)->setCheckable(true);
    connect(ToolbarButton(kKeyboardButton), &QAction::triggered, this, [this] {
        toggle(m_keyboard);
        UIChange();
    });
    connect(ToolbarButton(kScoreButton), &QAction::triggered, this, [this] {
        toggle(m_score);
        UIChange();
    });
    connect(ToolbarButton(kProgressButton), &QAction::triggered, this, [this] {
        // The progress button does nothing until a progress window has supplied its Show hook.
        if (m_progress.Show)
            guarded(m_progress.Show);
    });
    connect(ToolbarButton(kHelpButton), &QAction::triggered, this, [] { ShowHelp(QString()); });
    // The index button does nothing when clicked: passing over it drops the navigator down.
    if (QWidget* button = m_toolbar->widgetForAction(ToolbarButton(kIndexButton)))
        button->installEventFilter(this);
}

QAction* frmMain::ToolbarButton(int position) const
{
    // Positions are 1-based; one out of range or a separator gives null.
    if (position < 1 || position > m_toolbarActions.size())
        return nullptr;
    QAction* action = m_toolbarActions[position - 1];
    return action->isSeparator() ? nullptr : action;
}

QMenu* frmMain::ScoreMenu() const
{
    return m_menus->Menu(QStringLiteral("mnuScore"));
}

void frmMain::setKeyboardWindow(KeyboardWindowHooks hooks)
{
    m_keyboard = std::move(hooks);
    watch(m_keyboard);
    refreshEnabled();
    UIChange();
}

void frmMain::setScoreWindow(ScoreWindowHooks hooks)
{
    m_score = std::move(hooks);
    watch(m_score);
    refreshEnabled();
    UIChange();
}

// Showing or hiding a permanent window brings the toolbar in line.
void frmMain::watch(const PermanentWindowHooks& hooks)
{
    // Show and Hide events of the frame then reach eventFilter, which calls UIChange.
    if (QWidget* frame = frameOf(hooks.window))
        frame->installEventFilter(this);
}

void frmMain::setOptionsDialog(std::function<bool(QWidget*)> dialog)
{
    m_optionsDialog = std::move(dialog);
    refreshEnabled();
}

void frmMain::AddShutdownStep(std::function<void()> step)
{
    // Empty functions are dropped, so closeEvent can run every stored step without checking it.
    if (step)
        m_shutdownSteps.append(std::move(step));
}

bool frmMain::editOpts() const
{
    // No current profile counts as no option editing.
    const auto profile = RunState().CurrentUserProf();
    return profile && profile->EditOpts();
}

void frmMain::captionMenus()
{
    // Each step is guarded, so the note menu still changes language when the main captions fail.
    guarded([this] { m_menus->Caption(editOpts()); });
    guarded([this] { m_noteMenu->ChangeLang(); });
}

void frmMain::setToolbarTips()
{
    ToolbarButton(kIndexButton)->setToolTip(LoadText(kExerciseTip));
    ToolbarButton(kHelpButton)->setToolTip(LoadText(kHelpTopicsTip));
    ToolbarButton(kProgressButton)->setToolTip(LoadText(TextId::ShowProgressTip));
    // Each tip names what a click would do: Hide while the window is shown, Show while it is
    // hidden.
    const bool keyboardShown = shownIn(this, m_keyboard.window);
    const bool scoreShown = shownIn(this, m_score.window);
    ToolbarButton(kKeyboardButton)
        ->setToolTip(LoadText(keyboardShown ? kHideKeyboardTip : kShowKeyboardTip));
    ToolbarButton(kScoreButton)->setToolTip(LoadText(scoreShown ? kHideScoreTip : kShowScoreTip));
    // The pictures are heard by the caption of the menu entry each one repeats.
    const QList<std::pair<int, int>> names = {{kIndexButton, kExerciseTip},
                                              {kKeyboardButton, TextId::Keyboard},
                                              {kScoreButton, TextId::Score},
                                              {kProgressButton, TextId::Progress},
                                              {kHelpButton, kHelpTopicsTip}};
    for (const auto& [position, text] : names)
        ToolbarButton(position)->setText(LoadText(text));
}

// Entries whose window, starter or factory does not exist yet are offered disabled.
void frmMain::refreshEnabled()
{
    // Exercise entries carry their exercise type in their data, which is looked up in the
    // registry.
    for (QAction* entry : m_menus->ExerciseEntries())
        entry->setEnabled(ExerciseRegistry().Has(entry->data().toInt()));
    for (const MenuEntry& row : MainMenuTable()) {
        QAction* entry = m_menus->Entry(QLatin1String(row.name));
        switch (row.command) {
        case MenuCommand::Tool:
            entry->setEnabled(ToolRegistry().Has(ToolKind(row.argument)));
            break;
        case MenuCommand::ScoreDetails:
            entry->setEnabled(bool(m_score.Details));
            break;
        case MenuCommand::ScoreFormula:
            entry->setEnabled(bool(m_score.EditFormula));
            break;
        case MenuCommand::ScorePrint:
            entry->setEnabled(bool(m_score.PrintScore));
            break;
        case MenuCommand::ScoreDelete:
            entry->setEnabled(bool(m_score.Delete));
            break;
        case MenuCommand::Progress:
            entry->setEnabled(bool(m_progress.Show));
            break;
        default:
            break;
        }
    }
    m_menus->Entry(kKeyboardEntry)->setEnabled(bool(m_keyboard.window));
    // The score entry is disabled while an exercise runs, the time NotifyStartTest keeps the score
    // hidden.
    m_menus->Entry(kScoreEntry)->setEnabled(m_score.window && !m_exercise);
    ToolbarButton(kProgressButton)->setEnabled(bool(m_progress.Show));
    // Options stay disabled while an exercise or tool runs, matching the check in ShowOptions.
    m_menus->Entry(kOptionsEntry)->setEnabled(m_optionsDialog && !TestRunning());
}

std::array<const PermanentWindowHooks*, 2> frmMain::permanentWindows() const
{
    // Keyboard first, then score; ChangeLang and ArrangeWPosAll walk them in this order.
    return {&m_keyboard, &m_score};
}

void frmMain::ChangeLang()
{
    // The language is applied before captions reload so they load in it; each later step still
    // runs if an earlier one fails.
    guarded([] { ApplyInterfaceLanguage(CurrentLang()); });
    guarded([this] { captionMenus(); });
    guarded([this] { setToolbarTips(); });
    for (const PermanentWindowHooks* hooks : permanentWindows()) {
        // Only an attached window gets its language hook called.
        if (hooks->window && hooks->ChangeLang)
            guarded(hooks->ChangeLang);
    }
    if (m_progress.ChangeLang)
        guarded(m_progress.ChangeLang);
    guarded([this] { m_navigator->ChangeLang(); });
    guarded([] { SetHelpFile(); });
}

void frmMain::UIChange()
{
    const bool running = TestRunning();
    QWidget* keyboard = frameOf(m_keyboard.window);
    QWidget* score = frameOf(m_score.window);
    const bool keyboardShown = shownIn(this, keyboard);
    const bool scoreShown = shownIn(this, score);

    QAction* keyboardButton = ToolbarButton(kKeyboardButton);
    // The keyboard button is usable whenever a keyboard window exists; EnableMIDI is called only
    // while it is shown, with false while an exercise or tool runs and true otherwise.
    keyboardButton->setEnabled(keyboard != nullptr);
    keyboardButton->setChecked(keyboardShown);
    if (keyboardShown && m_keyboard.EnableMIDI)
        guarded([&] { m_keyboard.EnableMIDI(!running); });

    QAction* scoreButton = ToolbarButton(kScoreButton);
    // The score button cannot be used while a test runs.
    scoreButton->setEnabled(score != nullptr && !running);
    scoreButton->setChecked(scoreShown);
    guarded([this] { setToolbarTips(); });

    // The score window is told the current user's name and group on every UI change.
    if (m_score.window && m_score.SetUser) {
        const auto user = RunState().CurrentUser();
        guarded([&] { m_score.SetUser(user->Name(), user->GroupName()); });
    }
    refreshEnabled();
}

void frmMain::menuChosen(const MenuEntry* entry)
{
    switch (entry->command) {
    case MenuCommand::Exit:
        close();
        break;
    case MenuCommand::ToggleKeyboard:
        toggle(m_keyboard);
        UIChange();
        break;
    case MenuCommand::ToggleScore:
        toggle(m_score);
        UIChange();
        break;
    case MenuCommand::ToggleToolbar:
        // The toolbar's own visibility is flipped; its View entry is checked from it when the menu
        // next opens.
        m_toolbar->setVisible(!m_toolbar->isVisibleTo(this));
        break;
    case MenuCommand::Arrange:
        ArrangeWPosAll();
        break;
    case MenuCommand::Options:
        ShowOptions();
        break;
    case MenuCommand::Exercise:
        // Menu-started exercises are not marked as from the navigator, so their end does not
        // reopen it.
        Action(entry->argument, false);
        break;
    case MenuCommand::WebPage:
        auriloWWW(entry->argument);
        break;
    case MenuCommand::Tool:
        OpenTool(ToolKind(entry->argument));
        break;
    case MenuCommand::HelpTopics:
        ShowHelp(QString());
        break;
    case MenuCommand::About:
        showAbout();
        break;
    case MenuCommand::ScoreDetails:
        if (m_score.Details)
            guarded(m_score.Details);
        break;
    case MenuCommand::ScoreFormula:
        if (m_score.EditFormula)
            guarded([this] { m_score.EditFormula(true); });
        break;
    case MenuCommand::ScorePrint:
        if (m_score.PrintScore)
            guarded(m_score.PrintScore);
        break;
    case MenuCommand::ScoreDelete:
        if (m_score.Delete)
            guarded(m_score.Delete);
        break;
    case MenuCommand::Progress:
        if (m_progress.Show)
            guarded(m_progress.Show);
        break;
    case MenuCommand::None:
        break;
    }
}

void frmMain::viewMenuOpening()
{
    // Check marks come from actual visibility each time the menu opens rather than being tracked.
    m_menus->Entry(kKeyboardEntry)->setChecked(shownIn(this, m_keyboard.window));
    m_menus->Entry(kScoreEntry)->setChecked(shownIn(this, m_score.window));
    m_menus->Entry(kToolbarEntry)->setChecked(m_toolbar->isVisibleTo(this));
    refreshEnabled();
    rebuildWindowList(m_menus->Menu(QStringLiteral("mnuView")));
}

// The View menu ends with the open child windows, the active one checked.
void frmMain::rebuildWindowList(QMenu* view)
{
    // deleteLater keeps the old actions alive until control returns to the event loop.
    for (QAction* action : std::as_const(m_windowList)) {
        view->removeAction(action);
        action->deleteLater();
    }
    m_windowList.clear();
    const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
    if (windows.isEmpty())
        return;
    // The separator joins the list so the next rebuild removes it too; with no sub-windows nothing
    // is added, separator included.
    m_windowList.append(view->addSeparator());
    for (QMdiSubWindow* sub : windows) {
        // Hidden sub-windows get no entry.
        if (sub->isHidden())
            continue;
        QAction* action = view->addAction(sub->windowTitle());
        action->setCheckable(true);
        action->setChecked(sub == m_mdi->activeSubWindow());
        // The QPointer guard makes an entry whose window has closed since do nothing.
        connect(action, &QAction::triggered, this, [this, guard = QPointer<QMdiSubWindow>(sub)] {
            if (guard)
                m_mdi->setActiveSubWindow(guard);
        });
        m_windowList.append(action);
    }
}

void frmMain::toggle(const PermanentWindowHooks& hooks)
{
    // Without an attached window the call does nothing.
    if (QWidget* frame = frameOf(hooks.window))
        frame->setVisible(!frame->isVisibleTo(this));
}

void frmMain::ShowOptions()
{
    if (!m_optionsDialog || TestRunning())
        return;
    // ok stays false if the dialog throws, so captions reload only after a dialog that returned
    // true.
    bool ok = false;
    guarded([&] { ok = m_optionsDialog(this); });
    // The dialog may have switched the "..." endings on or off.
    if (ok)
        captionMenus();
    FocusMainWindow();
}

void frmMain::showAbout()
{
    // The about box is modal and destroyed on return, after which focus goes back to the main
    // window.
    frmAbout about(this);
    about.exec();
    FocusMainWindow();
}

void frmMain::showNavigator()
{
    // The navigator is placed against the toolbar each time before it shows.
    m_navigator->SetWPos(m_toolbar);
    m_navigator->show();
    m_navigator->raise();
    m_navigator->activateWindow();
}

// An exercise closes through its cmdClose button and a tool through cmdExit, each by the close box
// when the button is missing or disabled.
void frmMain::closeRunning()
{
    // A tool registers as the running exercise too, but closes through its own button.
    if (m_exercise != m_tool)
        guarded([this] { pressOrClose(m_exercise, QStringLiteral("cmdClose")); });
    guarded([this] { pressOrClose(m_tool, QStringLiteral("cmdExit")); });
}

void frmMain::Action(int testType, bool fromNavigator)
{
    // The exercise closed here must not bring the navigator back, and the flag is the new one's.
    m_fromNavigator = false;
    closeRunning();
    m_fromNavigator = fromNavigator;
    // A type without a catalogue entry or registered factory does nothing more, though the running
    // exercise has already been closed.
    const CatalogueEntry* entry = CatalogueEntryOf(testType);
    const ExerciseFactory factory = ExerciseRegistry().Factory(testType);
    if (!entry || !factory)
        return;
    const ExerciseStart start{testType, WindowTypeArgument(testType), entry, fromNavigator};
    try {
        factory(start);
        // A window shown takes the activation, so a navigator it was chosen in goes away.
        if (m_exercise)
            m_exercise->activateWindow();
    } catch (const CError& error) {
        ShowErr(error, kExerciseFailedText, objectName(), QStringLiteral("DoTest"));
        FocusMainWindow();
    } catch (...) {
        // Any other exception gets the same message, without error details.
        ShowErr(kExerciseFailedText, objectName(), QStringLiteral("DoTest"));
        FocusMainWindow();
    }
    // A start that was cancelled or failed leaves no flag for a later tool's end to act on.
    if (!TestRunning())
        m_fromNavigator = false;
    UIChange();
}

void frmMain::OpenTool(ToolKind tool)
{
    const ToolFactory factory = ToolRegistry().Factory(tool);
    if (!factory)
        return;
    closeRunning();
    QWidget* window = nullptr;
    guarded([&] { window = factory(m_mdi); });
    if (!window)
        return;
    // A factory may return a window already inside a sub-window; otherwise it is added to the MDI
    // area here.
    if (!qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        m_mdi->addSubWindow(window);
    // m_tool is set before the show and UIChange, so both see a tool running.
    m_tool = window;
    frameOf(window)->show();
    UIChange();
}

void frmMain::NotifyStartTest(QWidget* exerciseWindow)
{
    if (!exerciseWindow)
        return;
    // The help topic follows the exercise window's object name and is passed to the keyboard
    // window too.
    m_helpTopic = HelpTopicFor(exerciseWindow->objectName());
    if (m_keyboard.SetHelpTopic)
        guarded([this] { m_keyboard.SetHelpTopic(m_helpTopic); });
    QWidget* score = frameOf(m_score.window);
    // The score is hidden for the exercise and remembered, so NotifyEndTest shows it again only if
    // it was visible.
    m_scoreWasVisible = shownIn(this, score);
    if (m_scoreWasVisible)
        score->hide();
    m_exercise = exerciseWindow;
    UIChange();
}

void frmMain::NotifyEndTest()
{
    // Both pointers are cleared, so the end of either an exercise or a tool ends the test.
    m_exercise = nullptr;
    m_tool = nullptr;
    m_helpTopic.clear();
    if (m_keyboard.SetHelpTopic)
        guarded([this] { m_keyboard.SetHelpTopic(QString()); });
    if (m_scoreWasVisible) {
        if (QWidget* score = frameOf(m_score.window))
            score->show();
        m_scoreWasVisible = false;
    }
    UIChange();
    // Set only for an exercise chosen in the navigator, and reset after one use.
    if (m_fromNavigator) {
        showNavigator();
        m_fromNavigator = false;
    }
}

bool frmMain::TestRunning() const
{
    return m_exercise || m_tool;
}

void frmMain::SendKey2Test(const QString& text)
{
    if (text.isEmpty())
        return;
    // Only the first character is sent: typing "a" sends a Qt::Key_A press carrying the text "a".
    const int key = keyOfCharacter(text.at(0));
    // A tool is also the running exercise: it gets the key once.
    QWidget* tool = m_tool != m_exercise ? m_tool.data() : nullptr;
    for (QWidget* target : {m_exercise.data(), tool}) {
        if (!target)
            continue;
        target->activateWindow();
        target->setFocus();
        // The event goes synchronously to the target widget itself.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }
}

void frmMain::AddScore(std::shared_ptr<CScore> score)
{
    // The one-argument form records the score with no item reports.
    AddScore(std::move(score), {});
}

void frmMain::AddScore(std::shared_ptr<CScore> score, const QList<ItemReport>& items)
{
    // The score window marks the score first: the history keeps the mark it shows.
    if (m_score.Add)
        guarded([&] { m_score.Add(score); });
    // A null score still goes to the score window's Add but is not recorded in the history.
    if (m_recordHistory && score)
        guarded([&] { m_recordHistory(*score, items); });
}

void frmMain::setProgressWindow(ProgressWindowHooks hooks)
{
    m_progress = std::move(hooks);
    refreshEnabled();
}

void frmMain::setHistoryRecorder(std::function<void(const CScore&, const QList<ItemReport>&)> record)
{
    m_recordHistory = std::move(record);
}

bool frmMain::ArrangeWPos()
{
    // Minimized and maximized states are cleared first so the geometry set below takes effect.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    const QRect screenRect = screen()->geometry();
    const MainWindowPlace place = MainDefaultPlace(screenRect.size());
    // The place is the outer frame; the border is whatever the desktop puts around us.
    const QRect inner = geometry();
    const QRect outer = frameGeometry();
    // Example: a client area at (8, 31) inside a frame at (0, 0) gives left 8 and top 31 margins,
    // which marginsRemoved subtracts from the wanted frame to get the client geometry.
    const QMargins border(inner.left() - outer.left(), inner.top() - outer.top(),
                          outer.right() - inner.right(), outer.bottom() - inner.bottom());
    setGeometry(place.frame.translated(screenRect.topLeft()).marginsRemoved(border));
    // Returns true only when the default place asks for a maximized window, which is then
    // maximized over the geometry just set.
    if (!place.maximized)
        return false;
    setWindowState(Qt::WindowMaximized);
    return true;
}

void frmMain::ArrangeWPosAll()
{
    guarded([this] { ArrangeWPos(); });
    for (const PermanentWindowHooks* hooks : permanentWindows()) {
        QWidget* frame = frameOf(hooks->window);
        if (!frame)
            continue;
        // Each attached permanent window is shown before its own ArrangeWPos hook places it;
        // unattached ones are skipped.
        guarded([&] { frame->show(); });
        if (hooks->ArrangeWPos)
            guarded(hooks->ArrangeWPos);
    }
    UIChange();
}

void frmMain::WinBelowKeyb(QWidget* window)
{
    QWidget* keyboard = frameOf(m_keyboard.window);
    QWidget* frame = frameOf(window);
    if (!keyboard || !frame)
        return;
    // The target point is worked out in screen coordinates and mapped into the frame's parent when
    // the frame is a sub-window.
    const QPoint below = BelowWindow(globalFrame(keyboard));
    QWidget* parent = frame->isWindow() ? nullptr : frame->parentWidget();
    frame->move(parent ? parent->mapFromGlobal(below) : below);
}

void frmMain::MakeRoomFor(QWidget* window)
{
    QWidget* frame = frameOf(window);
    // Only MDI sub-windows are handled; nothing changes for a top-level window, a maximized or
    // full-screen main window, or a main window without a screen.
    if (!frame || frame->isWindow() || isMaximized() || isFullScreen() || !screen())
        return;
    const QRect inView = frame->geometry();
    // The scroll bars shown now go once the frame fits.
    const QSize view = m_mdi->contentsRect().size();
    // Example: a frame at x 500 and 400 wide has right edge 899; in a view 800 wide the overflow
    // is 899 + 1 - 800 = 100, so the main window is asked to grow 100 pixels wider.
    const QSize overflow(std::max(0, inView.right() + 1 - view.width()),
                         std::max(0, inView.bottom() + 1 - view.height()));
    if (overflow.width() == 0 && overflow.height() == 0)
        return;
    // Never beyond the screen; what is still hidden then scrolls into view.
    const QRect screenArea = screen()->availableGeometry();
    const QSize decoration = frameGeometry().size() - size();
    // boundedTo caps the growth at the screen less the window decoration, and expandedTo keeps the
    // window from shrinking when it already exceeds that cap.
    const QSize wanted = (size() + overflow).boundedTo(screenArea.size() - decoration);
    resize(wanted.expandedTo(size()));
    QRect placed = frameGeometry();
    // Right and bottom are pulled onto the screen first and left and top last, so a window larger
    // than the screen keeps its top-left corner visible.
    placed.moveRight(std::min(placed.right(), screenArea.right()));
    placed.moveBottom(std::min(placed.bottom(), screenArea.bottom()));
    placed.moveLeft(std::max(placed.left(), screenArea.left()));
    placed.moveTop(std::max(placed.top(), screenArea.top()));
    move(placed.topLeft());
}

CNotation* frmMain::NotifyNoteMenu() const
{
    return m_noteMenu->NotifyNoteMenu();
}

void frmMain::setNotifyNoteMenu(CNotation* receiver)
{
    m_noteMenu->setNotifyNoteMenu(receiver);
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The running exercise or tool closes first, then the shutdown steps run in the order they
    // were added.
    closeRunning();
    for (const auto& step : std::as_const(m_shutdownSteps))
        guarded(step);
    guarded([this] {
        QWidget* keyboard = frameOf(m_keyboard.window);
        for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
            // Every sub-window except the keyboard's frame is closed here.
            if (sub != keyboard)
                sub->close();
        }
        m_navigator->hide();
    });
    // The close is always accepted.
    event->accept();
}

void frmMain::keyPressEvent(QKeyEvent* event)
{
    // F1 opens the running exercise's help topic; with none running the topic is empty, the same
    // call the Help Topics entry makes.
    if (event->key() == Qt::Key_F1) {
        ShowHelp(m_helpTopic);
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Entering the index button drops the navigator down, and Show or Hide of the keyboard or
    // score frame refreshes the UI; every event still goes on to the base filter.
    if (type == QEvent::Enter && watched == m_toolbar->widgetForAction(ToolbarButton(kIndexButton)))
        showNavigator();
    else if ((type == QEvent::Show || type == QEvent::Hide) &&
             (watched == frameOf(m_keyboard.window) || watched == frameOf(m_score.window)))
        UIChange();
    return QMainWindow::eventFilter(watched, event);
}

void frmMain::setExerciseKeyboard(std::unique_ptr<IExerciseKeyboard> keyboard)
{
    // The main window owns the keyboard link; replacing it destroys the previous one.
    m_exerciseKeyboard = std::move(keyboard);
}
