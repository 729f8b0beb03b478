#include "app/Startup.h"

#include "app/CExerciseRegistry.h"
#include "app/ExerciseStarters.h"
#include "app/ToolStarters.h"
#include "app/frmBienvenido.h"
#include "app/frmInitWiz.h"
#include "app/frmMain.h"
#include "app/frmOptions.h"
#include "app/frmStart.h"
#include "app/help/HelpFiles.h"
#include "base/CError.h"
#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/protocol/CKeyboardLink.h"
#include "history/CHistoryService.h"
#include "history/ScoreToHistory.h"
#include "history/frmProgress.h"
#include "midi/keyboard/frmKeyboard.h"
#include "midi/piano/CKbdView.h"
#include "notation/CGlyphs.h"
#include "score/CScores.h"
#include "score/frmScore.h"
#include "store/AppPaths.h"
#include "store/PrintableText.h"
#include "store/WinPosWidget.h"
#include "text/CScreenPointer.h"
#include "text/TextTable.h"
#include "text/frmError.h"

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace {

constexpr const char* kProcSaveUserState = "SaveUserState";

// Each step of a handler runs on its own: a failing one is logged and skipped.
const CStepRunner guarded(lcApp, "CStartup");

bool wizardKeysHeld()
{
    // Qt cannot tell the left keys from the right ones on every desktop: either side counts.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return held.testFlag(Qt::ShiftModifier) && held.testFlag(Qt::ControlModifier);
}

bool runWizard(CRunState& state)
{
    frmInitWiz wizard(state);
    wizard.exec();
    return wizard.Cancel();
}

void showSystemMessage(const QString& message)
{
    QMessageBox box(QMessageBox::Warning, RawText(kAppTitleTextId), message, QMessageBox::Ok);
    // The message may name a file: shown as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void showWelcome(QWidget* owner)
{
    frmBienvenido welcome(owner);
    welcome.exec();
}

void reportHistoryUnavailable(const QString& file, const QString& why)
{
    const QString window = QStringLiteral("frmMain");
    const QString proc = QStringLiteral("History");
    ErrDetails(0, why, QStringLiteral("history"), window, proc);
    ShowErrStr(LoadText(TextId::HistoryUnavailable).arg(PrintableText::Escape(file)),
               window, proc);
}

void reportSaveError(const CError& error, const QString& file)
{
    const QString window = QStringLiteral("frmMain");
    const QString proc = QLatin1String(kProcSaveUserState);
    ErrDetails(error.number(), error.description(), error.source(), window, proc);
    ShowErrStr(SaveErrorMessage(error, file), window, proc);
}

// A main window that never paints (minimised, no screen) must not hold up its devices longer.
constexpr int kFirstPaintWaitMs = 1000;

// Ends loop once the watched window has painted and that frame has gone to the screen.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QEventLoop& loop) : m_loop(loop) {}
    bool painted() const { return m_painted; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            // Queued: the rest of the window paints and is flushed first.
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& m_loop;
    bool m_painted = false;
};

// The size of the frame that carries window; empty without a window.
QSize frameSize(QWidget* window)
{
    QWidget* frame = PlaceFrame(window);
    return frame ? frame->size() : QSize();
}

} // namespace

QString SaveErrorMessage(const CError& error, const QString& file)
{
    const QString where = PrintableText::Escape(file);
    const QString why = PrintableText::Escape(error.description());
    return CurrentLang() == Lang::Spanish
               ? QStringLiteral("No se ha podido guardar la configuración en %1: %2").arg(where, why)
               : QStringLiteral("The settings could not be saved in %1: %2").arg(where, why);
}

void SaveSysFile(const CRunState& state)
{
    guarded([&] { state.SysSettings().Save(AppPaths::SysFile()); });
}

void SavePrgOpts(const CRunState& state)
{
    state.PrgOpts().Save(state.SysSettings().PFile());
}

CStartup::CStartup() : CStartup(DesktopHooks()) {}

CStartup::CStartup(Hooks hooks) : m_hooks(std::move(hooks)) {}

CStartup::~CStartup()
{
    endWaitPointer();
    delete m_splash.data();
}

frmKeyboard* CStartup::KeyboardWindow() const
{
    return m_keyboard.data();
}

frmScore* CStartup::ScoreWindow() const
{
    return m_score.data();
}

CStartup::Hooks CStartup::DesktopHooks()
{
    return Hooks{wizardKeysHeld,  runWizard,       showSystemMessage,
                 showWelcome,     reportSaveError, reportHistoryUnavailable};
}

bool CStartup::Main()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_waitPointer = true;
    CGlyphs::ReadFontAhead();
    // Boxes closing before the main window exists must not end the run.
    const bool quitOnClose = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    RunState().InstallLangSource();

    bool go = readSettings();
    if (go && wizardWanted())
        go = configure();
    if (!go) {
        endWaitPointer();
        QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
        return false;
    }

    guarded([] { SetHelpFile(); });
    LoadAppTitle();
    createWindows();
    auto user = std::make_shared<CUser>();
    user->setName(QLatin1String(CUser::kDefaultName));
    RunState().SetCurrentUser(user);
    m_devicesAfterPaint = true;
    LoadUserProfile();
    m_devicesAfterPaint = false;
    if (m_score) {
        m_score->setUsername(user->Name());
        m_score->setUserGroup(user->GroupName());
    }

    QEventLoop firstPaint;
    FirstPaintWatch watch(firstPaint);
    m_main->installEventFilter(&watch);
    delete m_splash.data();
    m_main->show();
    if (m_score)
        guarded([this] { m_score->Update(); });
    if (m_keyboard)
        focusKeyboard();
    openDevicesAfterFirstPaint(firstPaint, watch.painted());
    m_main->removeEventFilter(&watch);
    endWaitPointer();
    QGuiApplication::setQuitOnLastWindowClosed(quitOnClose);
    if (m_history)
        m_history->Check();
    if (m_wizardRan && m_hooks.ShowWelcome)
        guarded([this] { m_hooks.ShowWelcome(m_main.get()); });
    return true;
}

bool CStartup::readSettings()
{
    CRunState& state = RunState();
    CAurSys& sys = state.SysSettings();
    guarded([&] { sys.Read(AppPaths::SysFile()); });
    const bool optionsFileKnown = !sys.PFile().isEmpty();
    if (!optionsFileKnown)
        sys.setPFile(AppPaths::DefaultOptionsFile());

    bool read = true;
    try {
        state.PrgOpts().Read(sys.PFile());
    } catch (const CError&) {
        read = false;
    }
    if (!optionsFileKnown || read)
        return true;
    // The message is the only text shown before a language is known: it is in English.
    state.PrgOpts().setLang(Lang::English);
    const QString message = LoadText(kConfigUnreadableText) + QStringLiteral(": ") +
                            PrintableText::Escape(sys.PFile());
    if (m_hooks.ShowSystemMessage) {
        const CScreenPointer pointer;
        guarded([&] { m_hooks.ShowSystemMessage(message); });
    }
    state.PrgOpts().setLang(Lang::NotConfigured);
    return !sys.Secure();
}

bool CStartup::wizardWanted() const
{
    if (RunState().PrgOpts().Lang() == Lang::NotConfigured)
        return true;
    bool held = false;
    if (m_hooks.WizardKeysHeld)
        guarded([&] { held = m_hooks.WizardKeysHeld(); });
    return held;
}

bool CStartup::configure()
{
    RunState().SysSettings().setPFile(AppPaths::DefaultOptionsFile());
    m_wizardRan = true;
    bool cancel = true;
    if (m_hooks.RunWizard) {
        // The user works in the wizard: the busy pointer comes back once it unloads.
        const CScreenPointer pointer;
        guarded([&] { cancel = m_hooks.RunWizard(RunState()); });
    }
    m_wizardLangPending = !cancel;
    return !cancel;
}

void CStartup::createWindows()
{
    m_main = std::make_unique<frmMain>();
    joinKeyboard();
    joinScore();
    joinOptionsDialog();
    joinHistory();
    joinProgress();
    RegisterExerciseStarters(*m_main);
    RegisterToolStarters(*m_main);
    addShutdownSteps();
    // Owned by no window: showing it would make the main window's native window before its
    // stored place is applied, which then counts the place without the frame.
    m_splash = new frmStart;
    m_splash->show();
    QCoreApplication::processEvents();
}

void CStartup::joinKeyboard()
{
    m_keyboard = new frmKeyboard;
    m_main->mdiArea()->addSubWindow(m_keyboard,
                                    Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    m_keyboard->ArrangeWPos();
    m_keyboard->ChangeLang();

    KeyboardWindowHooks hooks;
    hooks.window = m_keyboard.data();
    QPointer<frmKeyboard> keyboard = m_keyboard;
    hooks.ChangeLang = [keyboard] {
        if (keyboard)
            keyboard->ChangeLang();
    };
    hooks.ArrangeWPos = [keyboard] {
        if (keyboard)
            keyboard->ArrangeWPos();
    };
    hooks.EnableMIDI = [keyboard](bool enabled) {
        if (keyboard)
            keyboard->EnableMIDI(enabled);
    };
    m_main->setKeyboardWindow(hooks);

    // Exercises play and listen through the keyboard window's player and piano.
    m_main->setExerciseKeyboard(std::make_unique<CKeyboardLink>(
        m_keyboard->Player(), m_keyboard->KbdView().Keyboard(),
        [keyboard]() -> CMIDI* { return keyboard ? keyboard->MIDI() : nullptr; }));
    // Keys typed on the keyboard window go to a running exercise first.
    frmMain* main = m_main.get();
    m_keyboard->setKeyRouter([main](QKeyEvent* event) {
        if (!main->TestRunning() || event->text().isEmpty())
            return false;
        main->SendKey2Test(event->text());
        return true;
    });
}

void CStartup::joinScore()
{
    m_score = new frmScore;
    m_main->mdiArea()->addSubWindow(m_score);
    m_score->setScoreMenu(m_main->ScoreMenu());
    // Until a stored place or the arrangement says otherwise, it sits below the keyboard.
    m_score->ArrangeWPos(frameSize(m_keyboard));

    ScoreWindowHooks hooks;
    hooks.window = m_score.data();
    QPointer<frmScore> score = m_score;
    QPointer<frmKeyboard> keyboard = m_keyboard;
    hooks.ChangeLang = [score] {
        if (score)
            score->ChangeLang();
    };
    hooks.ArrangeWPos = [score, keyboard] {
        if (score)
            score->ArrangeWPos(frameSize(keyboard));
    };
    hooks.SetUser = [score](const QString& name, const QString& group) {
        if (!score)
            return;
        score->setUsername(name);
        score->setUserGroup(group);
    };
    hooks.Add = [score](std::shared_ptr<CScore> sc) {
        if (score)
            score->Add(std::move(sc));
    };
    hooks.Details = [score] {
        if (score)
            score->Details();
    };
    // The menu's "true" is the selected score's own type.
    hooks.EditFormula = [score](bool) {
        if (score)
            score->EditFormula(-1);
    };
    hooks.PrintScore = [score] {
        if (score)
            score->PrintScore();
    };
    hooks.Delete = [score] {
        if (score)
            score->Delete();
    };
    m_main->setScoreWindow(hooks);
}

void CStartup::joinOptionsDialog()
{
    frmMain* main = m_main.get();
    QPointer<frmKeyboard> keyboard = m_keyboard;
    QPointer<frmScore> score = m_score;
    frmOptions::Hooks hooks;
    hooks.EditOptions = [](int type) {
        if (const OptionsWindowMaker make = ExerciseRegistry().Options(type))
            EditOptions(make, type);
    };
    hooks.HasOptions = [](int type) { return bool(ExerciseRegistry().Options(type)); };
    hooks.EditFormula = [score](int type) {
        if (score)
            score->EditFormula(type);
    };
    hooks.ChangeLang = [main] { main->ChangeLang(); };
    hooks.UIChange = [main] { main->UIChange(); };
    hooks.SaveSysFile = [] { SaveSysFile(); };
    m_main->setOptionsDialog([main, keyboard, hooks](QWidget* owner) {
        if (!keyboard)
            return false;
        frmOptions dialog(*keyboard, hooks, owner);
        main->WinBelowKeyb(&dialog);
        dialog.exec();
        return dialog.OK();
    });
    m_keyboard->setOptionsDialog([main] { main->ShowOptions(); });
}

void CStartup::addShutdownSteps()
{
    m_main->AddShutdownStep([this] { StoreWinPos(m_main.get(), QLatin1String(kMainWindowKey)); });
    m_main->AddShutdownStep([this] { savePrgOpts(); });
    m_main->AddShutdownStep([this] { SaveUserState(); });
}

void CStartup::LoadUserProfile()
{
    CRunState& state = RunState();
    const bool read = state.ReadUserProfile();
    // Choosing a language in the wizard means this user's language too, not only the default.
    if (std::exchange(m_wizardLangPending, false) && state.CurrentUserProf())
        state.CurrentUserProf()->setLang(state.PrgOpts().Lang());
    // The administrator's locks hold from the moment the user is known.
    state.CheckRights();
    if (read)
        applyStoredPlaces();
    else
        guarded([this] { m_main->ArrangeWPosAll(); });
    guarded([this] { m_main->ChangeLang(); });
    if (m_keyboard && !m_devicesAfterPaint)
        guarded([this] { m_keyboard->InitMIDI(); });
    guarded([] { SetHelpFile(); });
    guarded([this] { openHistory(); });
    guarded([this] { m_main->UIChange(); });
}

void CStartup::joinHistory()
{
    m_main->setHistoryRecorder(
        [this](const CScore& score, const QList<ItemReport>& items) { recordHistory(score, items); });
}

// One history per user, named after the profile and kept beside it.
void CStartup::openHistory()
{
    const std::shared_ptr<CUser> user = RunState().CurrentUser();
    if (!user)
        return;
    const QString file = AppPaths::HistoryFile(user->Name(), RunState().SysSettings().PFile());
    if (m_history && m_history->File() == file)
        return;
    if (m_progress)
        m_progress->setHistory(nullptr);
    m_history = std::make_unique<CHistoryService>(file);
    m_history->setUnavailableHandler([this, file](const QString& why) {
        if (m_hooks.ReportHistoryUnavailable)
            guarded([&] { m_hooks.ReportHistoryUnavailable(file, why); });
    });
    // At start-up the check waits for the main window, so an unusable file is told over it.
    if (m_main->isVisible())
        m_history->Check();
    if (m_progress) {
        m_progress->setHistory(m_history.get());
        m_progress->Refresh();
    }
}

void CStartup::joinProgress()
{
    ProgressWindowHooks hooks;
    hooks.Show = [this] { ShowProgress(); };
    hooks.ChangeLang = [this] {
        if (m_progress)
            m_progress->ChangeLang();
    };
    m_main->setProgressWindow(hooks);
}

frmProgress* CStartup::ProgressWindow() const
{
    return m_progress.data();
}

// Made when first asked for, so a run that never looks at its progress reads no history.
void CStartup::ShowProgress()
{
    if (!m_progress) {
        m_progress = new frmProgress;
        m_progress->setHistory(m_history.get());
        QMdiSubWindow* frame = m_main->mdiArea()->addSubWindow(m_progress);
        frame->resize(frame->sizeHint().expandedTo(QSize(860, 640)));
    }
    QWidget* frame = PlaceFrame(m_progress);
    frame->show();
    frame->raise();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(frame))
        m_main->mdiArea()->setActiveSubWindow(sub);
    m_progress->Refresh();
    m_progress->setFocus();
}

void CStartup::recordHistory(const CScore& score, const QList<ItemReport>& items)
{
    if (!m_history)
        return;
    CScores* scores = m_score ? m_score->Scores() : nullptr;
    const CFormulas formulas;
    const std::shared_ptr<CFormula> formula =
        scores ? scores->Formula(score.TestType()) : formulas.Formula(score.TestType());
    m_history->Append(ScoreToHistory(score, CScores::Mark(score, *formula)), items);
    if (m_progress && m_progress->isVisible())
        m_progress->Refresh();
}

// Listing ports (a JACK or ALSA probe) and opening the synthesizer's audio take tens of
// milliseconds that would otherwise leave the new main window an empty frame.
void CStartup::openDevicesAfterFirstPaint(QEventLoop& firstPaint, bool painted)
{
    if (!m_keyboard)
        return;
    if (!painted && m_main->isVisible() && !m_main->isMinimized()) {
        QTimer::singleShot(kFirstPaintWaitMs, &firstPaint, &QEventLoop::quit);
        firstPaint.exec(QEventLoop::ExcludeUserInputEvents);
    }
    guarded([this] { m_keyboard->InitMIDI(); });
}

void CStartup::applyStoredPlaces()
{
    ApplyWinPos(m_main.get(), QLatin1String(kMainWindowKey));
    if (m_keyboard)
        guarded([this] { m_keyboard->UpdateWPos(); });
    if (m_score)
        ApplyWinPos(m_score, QLatin1String(kScoreWindowKey));
}

void CStartup::SaveUserState()
{
    if (m_main)
        StoreWinPos(m_main.get(), QLatin1String(kMainWindowKey));
    if (m_keyboard)
        guarded([this] { m_keyboard->SaveWPos(); });
    if (m_score)
        StoreWinPos(m_score, QLatin1String(kScoreWindowKey));
    if (m_keyboard)
        guarded([this] { m_keyboard->SaveMIDISettings(); });
    saveProfile();
}

void CStartup::savePrgOpts()
{
    try {
        SavePrgOpts();
    } catch (const CError& error) {
        if (m_hooks.ReportSaveError)
            guarded([&] { m_hooks.ReportSaveError(error, RunState().SysSettings().PFile()); });
    }
}

void CStartup::saveProfile()
{
    try {
        RunState().SaveUserProfile();
    } catch (const CError& error) {
        if (m_hooks.ReportSaveError)
            guarded([&] { m_hooks.ReportSaveError(error, RunState().UserProfileFile()); });
    }
}

// The keyboard's frame becomes the active child too, so typed keys reach it at once.
void CStartup::focusKeyboard()
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(PlaceFrame(m_keyboard)))
        m_main->mdiArea()->setActiveSubWindow(frame);
    m_keyboard->setFocus();
}

void CStartup::endWaitPointer()
{
    if (!m_waitPointer)
        return;
    QGuiApplication::restoreOverrideCursor();
    m_waitPointer = false;
}
