/*
 * A window listing the scores of a CScores: the one given to setScores or, failing that, the run
 * state's current scores. The list has five columns, and three status-bar panels show totals.
 * Update rebuilds the whole list through ScoreListText after every change. The 1-based row
 * position is the score's position in the CScores, and Details, EditFormula and Delete rely on
 * that. Closing only hides the window's frame and emits Hidden.
 */
#include "score/frmScore.h"

#include "exercises/ExerciseCatalogue.h"
#include "score/CScores.h"
#include "score/ScoreListText.h"
#include "score/ScorePrinting.h"
#include "score/frmFormula.h"
#include "score/frmPrintOpts.h"
#include "score/frmScoreDetails.h"
#include "store/CRunState.h"
#include "text/MainWindowRef.h"
#include "text/MessageBoxes.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/frmError.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Messages and window name passed to ShowErr when an operation throws.
constexpr int kUpdateError = TextId::ErrorProcessingScoreInformation;
constexpr int kAddError = TextId::ErrorAddingScoreInformation;
constexpr int kDeleteError = TextId::ErrorErasingScore;
const QString kWindowName = QStringLiteral("frmScore");
// 3000 twips at 15 twips a pixel.
constexpr int kArrangedHeight = 200;

// The system printer dialog, without page ranges or a selection to print.
bool choosePrinter(QPrinter& printer, QWidget* owner)
{
    // Returns true only when the user accepts; page ranges, selection and current page are turned
    // off.
    QPrintDialog dialog(&printer, owner);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

QWidget* ownerOr(QWidget* fallback)
{
    // Dialogs are parented to the main window when one exists, otherwise to the given widget.
    return MainWindow() ? MainWindow() : fallback;
}

} // namespace

// The lock check, the user's full name and the printer dialog are held as callable members; the
// code tests each for emptiness before calling it.
frmScore::frmScore(QWidget* parent)
    : QWidget(parent), m_Toolbar1(new QToolBar(this)), m_lwScores(new QTreeWidget(this)),
      m_StatusBar1(new QStatusBar(this)),
      m_exeLocked([] { return RunState().IsLocked(LockArea::Exe); }),
      m_fullName([] { return RunState().CurrentUser()->FullName(); }), m_printerSetup(choosePrinter)
{
    setObjectName(kWindowName);
    m_Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    m_lwScores->setObjectName(QStringLiteral("lwScores"));
    m_StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    placeControls();
    ChangeLang();
}

void frmScore::placeControls()
{
    const QStyle* s = style();
    m_cmdDetails = addCommand("Toolbar1_1", &frmScore::Details);
    m_cmdDetails->setIcon(s->standardIcon(QStyle::SP_FileDialogDetailedView));
    // The Formula command passes -1, so EditFormula uses the selected score's type.
    m_cmdFormula = addCommand("Toolbar1_2", nullptr);
    m_cmdFormula->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(m_cmdFormula, &QAction::triggered, this, [this] { EditFormula(-1); });
    m_Toolbar1->addSeparator();
    m_cmdPrint = addCommand("Toolbar1_5", &frmScore::PrintScore);
    m_cmdPrint->setIcon(s->standardIcon(QStyle::SP_DialogSaveButton));
    m_Toolbar1->addSeparator();
    m_cmdDelete = addCommand("Toolbar1_7", &frmScore::Delete);
    m_cmdDelete->setIcon(s->standardIcon(QStyle::SP_TrashIcon));

    // A flat list with one selection at a time, since every command acts on a single score.
    m_lwScores->setRootIsDecorated(false);
    m_lwScores->setColumnCount(5);
    m_lwScores->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lwScores->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_lwScores, &QTreeWidget::itemDoubleClicked, this, [this] { Details(); });
    connect(m_lwScores, &QTreeWidget::customContextMenuRequested, this,
            &frmScore::lwScores_ContextMenu);

    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(m_StatusBar1);
        m_panels[i]->setObjectName(QStringLiteral("StatusBar1_%1").arg(i + 1));
        // Ignored widths let the equal stretches give each panel a third.
        m_panels[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_StatusBar1->addWidget(m_panels[i], 1);
    }
    m_StatusBar1->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_Toolbar1);
    layout->addWidget(m_lwScores, 1);
    layout->addWidget(m_StatusBar1);
}

// A null command leaves the action unconnected, so the caller can connect its own slot.
QAction* frmScore::addCommand(const char* name, void (frmScore::*command)())
{
    QAction* action = m_Toolbar1->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    if (command)
        connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
    return action;
}

// Both setters rebuild the title from name and group together.
void frmScore::setUsername(const QString& name)
{
    m_username = name;
    setWindowTitle(ScoreListText::Caption(m_username, m_userGroup));
}

void frmScore::setUserGroup(const QString& group)
{
    m_userGroup = group;
    setWindowTitle(ScoreListText::Caption(m_username, m_userGroup));
}

CScores* frmScore::Scores() const
{
    // A set CScores takes precedence; otherwise the run state's current scores are used, which may
    // be null.
    return m_scores ? m_scores : RunState().CurrentScores();
}

void frmScore::setScores(CScores* scores)
{
    m_scores = scores;
    Update();
}

qint16 frmScore::Entries() const
{
    const CScores* scores = Scores();
    // The count is narrowed to qint16, and no scores gives 0.
    return scores ? qint16(scores->Count()) : 0;
}

void frmScore::Add(std::shared_ptr<CScore> sc)
{
    CScores* scores = Scores();
    // A missing CScores or score is reported as an add error instead of being ignored.
    if (!scores || !sc) {
        ShowErr(kAddError, kWindowName, QStringLiteral("Add"));
        FocusMainWindow();
        return;
    }
    // The window's group is stamped on the score only when one is set.
    if (!m_userGroup.isEmpty())
        sc->setGroup(m_userGroup);
    scores->Add(std::move(sc));
    Update();
}

void frmScore::Update()
{
    // Only std::exception is caught, reported and followed by focus returning to the main window.
    try {
        fillList();
    } catch (const std::exception&) {
        ShowErr(kUpdateError, kWindowName, QStringLiteral("Update"));
        FocusMainWindow();
    }
}

void frmScore::fillList()
{
    m_lwScores->clear();
    const CScores* scores = Scores();
    // With no scores, the list and panels are emptied and every command is disabled.
    if (!scores) {
        for (QLabel* panel : m_panels)
            panel->clear();
        enableCommands(false);
        return;
    }
    for (const ScoreListText::Row& row : ScoreListText::Rows(*scores)) {
        auto* item = new QTreeWidgetItem(m_lwScores, row.columns);
        // The row's key is kept in column 0's user data.
        item->setData(0, Qt::UserRole, row.key);
        for (int column = 1; column < row.columns.size(); ++column)
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    const ScoreListText::Totals totals = ScoreListText::TotalsOf(*scores);
    m_panels[0]->setText(totals.panel1);
    m_panels[1]->setText(totals.panel2);
    m_panels[2]->setText(totals.panel3);
    enableCommands(!totals.empty);
    // Selecting the first row gives Details, Formula and Delete a score to act on.
    if (!totals.empty)
        m_lwScores->setCurrentItem(m_lwScores->topLevelItem(0));
}

void frmScore::enableCommands(bool any)
{
    m_cmdDetails->setEnabled(any);
    m_cmdPrint->setEnabled(any);
    m_cmdDelete->setEnabled(any);
    // Formula also needs the executable lock to be off; a missing lock check counts as unlocked.
    m_cmdFormula->setEnabled(any && !(m_exeLocked && m_exeLocked()));
}

void frmScore::ChangeLang()
{
    applyCaptions();
    Update();
}

void frmScore::applyCaptions()
{
    setWindowTitle(ScoreListText::Caption(m_username, m_userGroup));
    m_lwScores->setHeaderLabels(ScoreListText::ColumnHeadings());
    m_lwScores->setAccessibleName(LoadText(TextId::Score));
    m_cmdDetails->setToolTip(LoadText(TextId::Details));
    m_cmdFormula->setToolTip(LoadText(TextId::Formula));
    m_cmdPrint->setToolTip(LoadText(TextId::PrintScores));
    m_cmdDelete->setToolTip(LoadText(TextId::Delete));
    for (QAction* command : {m_cmdDetails, m_cmdFormula, m_cmdPrint, m_cmdDelete})
        command->setText(command->toolTip());
}

// Places the frame right under the keyboard window at the same width and 200 pixels high: an
// 800×300 keyboard window gives (0, 300, 800, 200). Clearing the window state first keeps a
// maximised frame from ignoring the new geometry.
void frmScore::ArrangeWPos(const QSize& keyboardWindowSize)
{
    QWidget* f = frame();
    f->setWindowState(Qt::WindowNoState);
    f->setGeometry(0, keyboardWindowSize.height(), keyboardWindowSize.width(), kArrangedHeight);
}

qint32 frmScore::SelectedPosition() const
{
    QTreeWidgetItem* item = m_lwScores->currentItem();
    // A 1-based position, with 0 when nothing is selected: the third row gives 3.
    return item ? m_lwScores->indexOfTopLevelItem(item) + 1 : 0;
}

void frmScore::Details()
{
    const CScores* scores = Scores();
    const qint32 position = SelectedPosition();
    if (!scores || position < 1)
        return;
    frmScoreDetails details(this);
    details.Value(*scores, position);
    details.exec();
}

void frmScore::EditFormula(qint32 lTestType)
{
    CScores* scores = Scores();
    if (!scores)
        return;
    qint32 type = lTestType;
    // -1 means the selected score's type; with no score selected, nothing opens.
    if (type == -1) {
        const std::shared_ptr<CScore> sc = scores->Score(SelectedPosition());
        if (!sc)
            return;
        type = sc->TestType();
    }
    frmFormula editor(this);
    editor.Value(type, *scores);
    editor.exec();
    // The marks change with the formula.
    if (editor.Accepted())
        Update();
}

void frmScore::PrintScore()
{
    const CScores* scores = Scores();
    if (!scores)
        return;
    bool details = false;
    bool level = false;
    bool formula = false;
    {
        // The options dialog is scoped so it is gone before the printer dialog opens; its choices
        // are copied out first. Cancelling either dialog prints nothing.
        frmPrintOpts options(ownerOr(this));
        options.exec();
        if (!options.OK())
            return;
        details = options.Details();
        level = options.Level();
        formula = options.Formula();
    }
    QPrinter printer;
    if (!m_printerSetup || !m_printerSetup(printer, ownerOr(this)))
        return;
    PrintScores(*scores, details, level, formula, printer, m_fullName ? m_fullName() : QString());
}

void frmScore::Delete()
{
    CScores* scores = Scores();
    const qint32 position = SelectedPosition();
    const std::shared_ptr<CScore> sc = scores ? scores->Score(position) : nullptr;
    if (!sc)
        return;
    // No is the default: a deleted score cannot come back.
    if (!AskYesNo(ScoreListText::DeleteQuestion(*sc), QString(), false))
        return;
    try {
        scores->Remove(position);
        // Row positions match CScores positions, so the 1-based position minus one is the row to
        // drop; the Update after the block rebuilds the list in any case.
        delete m_lwScores->takeTopLevelItem(position - 1);
    } catch (const std::exception&) {
        ShowErr(kDeleteError, kWindowName, QStringLiteral("Delete"));
        FocusMainWindow();
    }
    Update();
}

void frmScore::lwScores_ContextMenu(const QPoint& pos)
{
    QTreeWidgetItem* item = m_lwScores->itemAt(pos);
    if (!item)
        return;
    // Right-clicking selects the row first, so the menu's entries act on the row under the
    // pointer.
    m_lwScores->setCurrentItem(item);
    if (!m_scoreMenu)
        return;
    const QList<QAction*> entries = m_scoreMenu->actions();
    // The second entry is disabled while the executable lock is on, and the first entry becomes
    // the default.
    if (entries.size() > 1)
        entries[1]->setEnabled(!(m_exeLocked && m_exeLocked()));
    if (!entries.isEmpty())
        m_scoreMenu->setDefaultAction(entries[0]);
    m_scoreMenu->popup(m_lwScores->viewport()->mapToGlobal(pos));
}

QWidget* frmScore::frame()
{
    // Inside an MDI subwindow the frame is that subwindow; otherwise it is this widget.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : this;
}

void frmScore::closeEvent(QCloseEvent* event)
{
    // The close is ignored, so the window survives; only its frame is hidden, and Hidden tells the
    // owner.
    event->ignore();
    frame()->hide();
    emit Hidden();
}
