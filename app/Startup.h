#pragma once

#include "score/ItemReport.h"
#include "store/CRunState.h"
#include "text/TextIds.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class CError;
class CScore;
class CHistoryService;
class frmKeyboard;
class frmProgress;
class frmMain;
class frmScore;
class frmStart;
class QEventLoop;
class QWidget;

// What the program says when a settings file could not be saved at shutdown: which file and
// the system's reason, one line, in the run's language.
QString SaveErrorMessage(const CError& error, const QString& file);
// Writes the system settings to the system file in the program's folder; errors are ignored.
void SaveSysFile(const CRunState& state = RunState());
// Writes the program options to the file the system settings name. Throws CError; a failed
// save leaves the old file as it was.
void SavePrgOpts(const CRunState& state = RunState());

// The program's start-up and shutdown over the run-wide state (RunState()): reads the system
// and options files, runs the configuration wizard when needed, brings up the main window
// with its keyboard and score windows behind the splash, loads the user's profile, and makes
// the main window's close save options, window places, MIDI settings and the profile. The MIDI
// devices open once the main window has painted, before Main returns.
// The MIDI platform must be installed before Main runs: the wizard and the keyboard use it.
class CStartup {
public:
    // What start-up asks of the desktop and of the user; tests replace them.
    struct Hooks {
        // Shift and Ctrl are both held down at this moment.
        std::function<bool()> WizardKeysHeld;
        // Shows the configuration wizard modally; returns its Cancel.
        std::function<bool(CRunState& state)> RunWizard;
        // The message about an options file that cannot be read, in the system message box.
        std::function<void(const QString& message)> ShowSystemMessage;
        // The welcome box, modal over the main window.
        std::function<void(QWidget* owner)> ShowWelcome;
        // A file that could not be written at shutdown; its old contents are untouched.
        std::function<void(const CError& error, const QString& file)> ReportSaveError;
        // The practice history cannot be used this run; said once, the file is left alone.
        std::function<void(const QString& file, const QString& why)> ReportHistoryUnavailable;
    };

    static constexpr const char* kMainWindowKey = "WMain";
    static constexpr const char* kScoreWindowKey = "WScore";
    static constexpr int kConfigUnreadableText = TextId::UnableToReadConfigurationFile;

    // The desktop's own hooks.
    CStartup();
    explicit CStartup(Hooks hooks);
    ~CStartup();
    CStartup(const CStartup&) = delete;
    CStartup& operator=(const CStartup&) = delete;

    static Hooks DesktopHooks();

    // Runs the start-up; false when the program must end at once (a secured installation
    // whose options file cannot be read, or a cancelled wizard).
    bool Main();

    // Creates the current user's profile, reads it and brings the windows to its state.
    void LoadUserProfile();
    // Every window's place, the keyboard's MIDI settings, then the profile; a failed save is
    // reported.
    void SaveUserState();

    bool WizardRan() const { return m_wizardRan; }
    frmMain* MainWindow() const { return m_main.get(); }
    frmKeyboard* KeyboardWindow() const;
    frmScore* ScoreWindow() const;
    // The current user's practice history; none before the profile is loaded.
    CHistoryService* History() const { return m_history.get(); }
    // The progress window once View → Progress has opened it.
    frmProgress* ProgressWindow() const;
    void ShowProgress();

private:
    // Reads the system file and the program options; false when the program must end.
    bool readSettings();
    bool wizardWanted() const;
    // Runs the wizard; false when it was cancelled.
    bool configure();
    void createWindows();
    void joinKeyboard();
    void joinScore();
    void joinOptionsDialog();
    void joinHistory();
    void joinProgress();
    void openHistory();
    void recordHistory(const CScore& score, const QList<ItemReport>& items);
    void addShutdownSteps();
    void applyStoredPlaces();
    void saveProfile();
    void savePrgOpts();
    void focusKeyboard();
    // Runs firstPaint (input held back) until the shown main window has painted, unless it
    // already has, then opens the devices.
    void openDevicesAfterFirstPaint(QEventLoop& firstPaint, bool painted);
    void endWaitPointer();

    Hooks m_hooks;
    std::unique_ptr<frmMain> m_main;
    QPointer<frmKeyboard> m_keyboard;
    QPointer<frmScore> m_score;
    QPointer<frmStart> m_splash;
    QPointer<frmProgress> m_progress;
    // Destroyed before the main window: its queued appends are finished first.
    std::unique_ptr<CHistoryService> m_history;
    bool m_wizardRan = false;
    // The wizard's language becomes the user's own when the profile is next read.
    bool m_wizardLangPending = false;
    bool m_waitPointer = false;
    // During start-up the profile's devices open once the main window is on the screen.
    bool m_devicesAfterPaint = false;
};
