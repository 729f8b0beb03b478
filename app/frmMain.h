#pragma once

#include "app/MainMenuTable.h"
#include "app/PermanentWindows.h"
#include "exercises/protocol/IExerciseHost.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

class CMainMenus;
class CNotation;
class CNoteMenu;
class CScore;
class frmNavigator;
class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

// The frame window: every other window of the program lives in its MDI area. It carries the
// menus and toolbar that start exercises and tools, the navigator, the staff's note pop-up and
// the score pop-up, and arranges the permanent windows.
class frmMain : public QMainWindow, public IExerciseHost {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    QMdiArea* mdiArea() const override { return m_mdi; }
    CMainMenus* Menus() const { return m_menus; }
    QToolBar* Toolbar1() const { return m_toolbar; }
    // The toolbar button at position 1, 3, 4, 5 or 12; nullptr at separators and elsewhere.
    QAction* ToolbarButton(int position) const;
    frmNavigator* Navigator() const { return m_navigator; }
    CNoteMenu* NoteMenu() const override { return m_noteMenu; }
    // The keyboard window as exercises drive it; start-up hands it over once the window exists.
    IExerciseKeyboard* ExerciseKeyboard() const override { return m_exerciseKeyboard.get(); }
    void setExerciseKeyboard(std::unique_ptr<IExerciseKeyboard> keyboard);
    QMenu* ScoreMenu() const;

    // The permanent windows join here once created; ChangeLang, the View menu, the toolbar
    // and the arrangement reach them through their hooks.
    void setKeyboardWindow(KeyboardWindowHooks hooks);
    void setScoreWindow(ScoreWindowHooks hooks);
    const KeyboardWindowHooks& KeyboardWindow() const { return m_keyboard; }
    const ScoreWindowHooks& ScoreWindow() const { return m_score; }
    // Shows the options dialog modally over owner; true when it returned with OK.
    void setOptionsDialog(std::function<bool(QWidget* owner)> dialog);
    // View → Options... and the keyboard window's Options button; nothing while an exercise or
    // a tool runs.
    void ShowOptions();
    // Closing the main window closes the running exercise and tool, runs these steps in the
    // order added (the main window's place first, then the user state), then unloads every
    // window but the keyboard window. A failing step is skipped.
    void AddShutdownStep(std::function<void()> step);

    // Starts an exercise of type testType through its registered starter; nothing happens for
    // a type outside 1..28 or without a starter. A running exercise or tool is closed first.
    void Action(int testType, bool fromNavigator = false);
    // Opens a construction tool through its registered factory, closing what runs first.
    void OpenTool(ToolKind tool);
    // Called by every exercise window at the end of its loading.
    void NotifyStartTest(QWidget* exerciseWindow) override;
    // Called by every exercise and tool window while it unloads.
    void NotifyEndTest() override;
    bool TestRunning() const override;
    QWidget* CurrentExercise() const { return m_exercise; }
    QWidget* CurrentTool() const { return m_tool; }
    // Passes a typed character to the running exercise and tool.
    void SendKey2Test(const QString& text) override;
    // Hands a finished exercise's score to the score window.
    void AddScore(std::shared_ptr<CScore> score) override;
    // The same, and then to the practice history with the items its questions asked.
    void AddScore(std::shared_ptr<CScore> score, const QList<ItemReport>& items) override;
    void setHistoryRecorder(std::function<void(const CScore&, const QList<ItemReport>&)> record);
    // View → Progress and its toolbar button open the progress window through these.
    void setProgressWindow(ProgressWindowHooks hooks);

    // Re-captions the menus and toolbar, then the keyboard, score and navigator windows, and
    // points the help at the language's files.
    void ChangeLang();
    // Brings the toolbar and menus in line with what is shown and what runs.
    void UIChange() override;
    // The default place, centred; true when the screen is so small that it maximizes instead.
    bool ArrangeWPos();
    void ArrangeWPosAll();
    // Puts window's top left corner at the keyboard window's bottom left corner.
    void WinBelowKeyb(QWidget* window) override;
    void MakeRoomFor(QWidget* window) override;

    // The receiver of the note pop-up's choices, or nullptr.
    CNotation* NotifyNoteMenu() const;
    void setNotifyNoteMenu(CNotation* receiver);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void captionMenus();
    void setToolbarTips();
    void refreshEnabled();
    void menuChosen(const MenuEntry* entry);
    void viewMenuOpening();
    void rebuildWindowList(QMenu* view);
    void showNavigator();
    void toggle(const PermanentWindowHooks& hooks);
    void watch(const PermanentWindowHooks& hooks);
    void showAbout();
    void closeRunning();
    bool editOpts() const;
    // Keyboard, then score: the order ChangeLang and Arrange visit them in.
    std::array<const PermanentWindowHooks*, 2> permanentWindows() const;

    QMdiArea* m_mdi;
    CMainMenus* m_menus = nullptr;
    QToolBar* m_toolbar = nullptr;
    QList<QAction*> m_toolbarActions;
    frmNavigator* m_navigator = nullptr;
    CNoteMenu* m_noteMenu = nullptr;
    std::unique_ptr<IExerciseKeyboard> m_exerciseKeyboard;
    QList<QAction*> m_windowList;

    KeyboardWindowHooks m_keyboard;
    ScoreWindowHooks m_score;
    std::function<bool(QWidget*)> m_optionsDialog;
    QList<std::function<void()>> m_shutdownSteps;
    std::function<void(const CScore&, const QList<ItemReport>&)> m_recordHistory;
    ProgressWindowHooks m_progress;

    QPointer<QWidget> m_exercise;
    QPointer<QWidget> m_tool;
    bool m_scoreWasVisible = false;
    bool m_fromNavigator = false;
    // The running exercise's help topic, opened by F1 here; empty for the contents.
    QString m_helpTopic;
};
