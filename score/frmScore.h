#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class CScore;
class CScores;
class QAction;
class QLabel;
class QMenu;
class QPrinter;
class QStatusBar;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

// The list of the scores made since the program started, with totals, details, the formula
// editor, deleting and printing. A child window of the main window: closing it only hides it.
class frmScore : public QWidget {
    Q_OBJECT
public:
    // Lets the user choose the printer; false when the choice was cancelled.
    using PrinterSetup = std::function<bool(QPrinter& printer, QWidget* owner)>;

    explicit frmScore(QWidget* parent = nullptr);

    // The current user's name and group, shown in the caption; the group goes into every
    // score added from now on.
    const QString& Username() const { return m_username; }
    void setUsername(const QString& name);
    const QString& UserGroup() const { return m_userGroup; }
    void setUserGroup(const QString& group);

    // The scores listed: those given to setScores, else the current profile's (null before
    // a profile is read).
    CScores* Scores() const;
    void setScores(CScores* scores);
    // Number of scores; 0 when there is no list.
    qint16 Entries() const;

    // Takes a finished exercise's score and lists it.
    void Add(std::shared_ptr<CScore> sc);
    // Rebuilds the list, the totals and the commands.
    void Update();
    // Re-captions the window, the headings, the tool tips and the list.
    void ChangeLang();
    // The default place: normal state, as wide as the keyboard window and right below it.
    void ArrangeWPos(const QSize& keyboardWindowSize);

    // The commands of the toolbar and of the main window's Score menu.
    void Details();
    // -1 edits the selected score's type.
    void EditFormula(qint32 lTestType);
    void PrintScore();
    void Delete();

    // The main window's Score menu, popped up on a right click over a row.
    void setScoreMenu(QMenu* menu) { m_scoreMenu = menu; }
    // Whether the exercise options are locked (the formula may not be edited); the run's
    // lock by default.
    void setExeLocked(std::function<bool()> isLocked) { m_exeLocked = std::move(isLocked); }
    // The current user's full name for the printed header; the run's current user by default.
    void setFullNameSource(std::function<QString()> source) { m_fullName = std::move(source); }
    // The printer dialog by default.
    void setPrinterSetup(PrinterSetup setup) { m_printerSetup = std::move(setup); }

    // The 1-based position of the selected row; 0 when none is.
    qint32 SelectedPosition() const;

signals:
    // The close box hid the window; the main window updates its menus.
    void Hidden();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void placeControls();
    QAction* addCommand(const char* name, void (frmScore::*command)());
    void applyCaptions();
    void fillList();
    void enableCommands(bool any);
    void lwScores_ContextMenu(const QPoint& pos);
    QWidget* frame();

    QToolBar* m_Toolbar1;
    QAction* m_cmdDetails;
    QAction* m_cmdFormula;
    QAction* m_cmdPrint;
    QAction* m_cmdDelete;
    QTreeWidget* m_lwScores;
    QStatusBar* m_StatusBar1;
    QLabel* m_panels[3];
    QMenu* m_scoreMenu = nullptr;

    QString m_username;
    QString m_userGroup;
    CScores* m_scores = nullptr;
    std::function<bool()> m_exeLocked;
    std::function<QString()> m_fullName;
    PrinterSetup m_printerSetup;
};
