/*
 * Provides the window frame shared by the construction tools: Play, Close and Help buttons, a
 * status bar, a reference link and a staff beside the tool's own controls. Subclass constructors
 * add their widgets to the tool area and must call MakeStaff. Load then captions, sets up
 * notation, fills, places the window, registers with the keyboard and host, and runs the first
 * Rebuild. Play locks the controls and calls PlayItem, and NotifySeqEnd unlocks them and rebuilds
 * when the keyboard finishes. Closing runs unload once, which detaches the keyboard and note
 * entry, lets the subclass clean up through Unloading and tells the host the tool has ended.
 */
#include "app/tools/frmToolBase.h"

#include "app/help/HelpTopics.h"
#include "app/help/ShowHelp.h"
#include "app/help/WebLinks.h"
#include "base/LogCategories.h"
#include "base/RunStep.h"
#include "exercises/protocol/IExerciseHost.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "text/TextTable.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Clef passed to InitNotation when Load sets up the staff.
constexpr int kTrebleClef = 1;
// Room under the staff's bottom line for ledger lines and low notes.
constexpr int kRoomBelowOffset = 80;

QPushButton* button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

} // namespace

frmToolBase::frmToolBase(IExerciseHost& host, IExerciseKeyboard* keyboard, QWidget* parent)
    : QWidget(parent), m_host(host), m_keyboard(keyboard), m_toolArea(new QWidget(this)),
      m_buttons(new QVBoxLayout), m_cmdPlay(button(this, "cmdPlay")),
      m_cmdExit(button(this, "cmdExit")), m_cmdHelp(button(this, "cmdHelp")),
      m_lblRef(new QLabel(this)), m_stBar(new QStatusBar(this))
{
    // The window is deleted when closed, after closeEvent has run unload.
    setAttribute(Qt::WA_DeleteOnClose);
    // Default current note in octave 5, kept until a note is entered.
    m_currentNote.Value(0, 0, 5);
    // As the default button, Play answers Enter.
    m_cmdPlay->setDefault(true);
    m_lblRef->setObjectName(QStringLiteral("lblRef"));
    m_lblRef->setCursor(Qt::PointingHandCursor);
    m_lblRef->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_stBar->setObjectName(QStringLiteral("stBar"));
    m_stBar->setSizeGripEnabled(false);
    m_buttons->addWidget(m_cmdPlay);
    m_buttons->addWidget(m_cmdExit);
    m_buttons->addWidget(m_cmdHelp);
    m_buttons->addStretch(1);

    connect(m_cmdPlay, &QPushButton::clicked, this, &frmToolBase::Play);
    connect(m_cmdExit, &QPushButton::clicked, this, [this] {
        auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        // Inside an MDI frame the frame is closed; otherwise the window closes itself.
        frame ? frame->close() : close();
    });
    // The help topic comes from objectName, which each subclass sets in its constructor and which
    // is read at click time.
    connect(m_cmdHelp, &QPushButton::clicked, this, [this] { ShowHelp(HelpTopicFor(objectName())); });
    connect(m_lblRef, &QLabel::linkActivated, this, [this] { auriloWWW(ReferencePage()); });
}

frmToolBase::~frmToolBase()
{
    // The keyboard window must never call a window that is gone.
    if (!m_unloaded && m_keyboard) {
        // Runs only when the window is destroyed without unload having run.
        m_keyboard->setNotifySeqEnd(nullptr);
        m_keyboard->setKBMode(IExerciseKeyboard::kModePlay);
        m_keyboard->setHoldNotes(false);
    }
}

void frmToolBase::MakeStaff(StaffShape shape)
{
    // Height is the offset plus 80, so the chord tool's shape of 305 and 32 gives a staff of 305
    // by 112.
    m_staff = new CStaffView(this, QSize(shape.width, shape.offset + kRoomBelowOffset));
    m_staff->setObjectName(QLatin1String(shape.name));
    m_staffOffset = shape.offset;
    auto* staffColumn = new QWidget(this);
    auto* right = new QVBoxLayout(staffColumn);
    // The staff takes the room the window gains, so the music grows with it.
    right->addWidget(m_staff, 1);
    right->addWidget(m_lblRef);
    // The bar between the list and the staff moves to give either more room.
    auto* divider = new QSplitter(Qt::Horizontal, this);
    divider->addWidget(m_toolArea);
    divider->addWidget(staffColumn);
    divider->setChildrenCollapsible(false);
    // handle(1) is the bar between the tool area and the staff column.
    divider->handle(1)->setObjectName(QStringLiteral("cmdDiv"));
    auto* row = new QHBoxLayout;
    row->addWidget(divider, 1);
    row->addLayout(m_buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row, 1);
    layout->addWidget(m_stBar);
}

void frmToolBase::Load()
{
    ChangeLang();
    // Needs MakeStaff to have run, as m_staff is used here.
    m_staff->InitNotation(m_staffOffset, m_host.NoteMenu(), this, kTrebleClef);
    // The tools fill with signals blocked, so the Rebuild at the end is the first build.
    FillTool();
    ArrangeWPos();
    if (m_keyboard)
        m_keyboard->setNotifySeqEnd(this);
    m_keybNote.setNotify(this);
    m_host.NotifyStartTest(this);
    RunStep({lcApp(), "construction tool", "Rebuild"}, [this] { Rebuild(); });
}

void frmToolBase::ChangeLang()
{
    setWindowTitle(LoadText(CaptionTextId()));
    // A tool may drop the access-key marker on Play and Close, as the scale tool does.
    const QString amp = AccessKeysOnButtons() ? QStringLiteral("&") : QString();
    m_cmdPlay->setText(amp + LoadText(TextId::Play));
    m_cmdExit->setText(amp + LoadText(TextId::Close));
    m_cmdHelp->setText(LoadText(TextId::Help));
    // The caption is HTML-escaped so its text cannot become markup inside the link.
    m_lblRef->setText(QStringLiteral("<a href=\"#\">%1</a>").arg(LoadText(ReferenceTextId()).toHtmlEscaped()));
    m_lblRef->setAccessibleName(LoadText(ReferenceTextId()));
    NotifyStatus(QString());
    CaptionTool();
}

void frmToolBase::ArrangeWPos()
{
    m_host.WinBelowKeyb(this);
}

void frmToolBase::NotifyStatus(const QString& text)
{
    // An empty message shows the resting text instead.
    m_stBar->showMessage(text.isEmpty() ? LoadText(kRestingText) : text);
}

void frmToolBase::Play()
{
    // With Play disabled (no item built) or no keyboard, the request is ignored, including one
    // from a double click.
    if (!m_cmdPlay->isEnabled() || !m_keyboard)
        return;
    // Locks the controls before PlayItem so nothing changes while the sequence starts.
    setPlaying(true);
    RunStep({lcApp(), "construction tool", "Play"}, [this] { PlayItem(); });
    // A playback that could not start sends no end: the tool is unlocked at once.
    if (!m_keyboard->Playing())
        NotifySeqEnd();
}

void frmToolBase::FitWidthToItems(QTreeWidget* tree)
{
    const QFontMetrics metrics(tree->font());
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        // Depth starts at 1, so top-level items take one indentation. With indentation 20, a child
        // of a top-level item needs 40 plus its text width.
        int depth = 1;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        widest = std::max(widest, depth * tree->indentation() +
                                      metrics.horizontalAdvance((*it)->text(0)));
    }
    // Room for the frame, the item margins and a vertical scroll bar.
    const int chrome = 2 * tree->frameWidth() + 16 +
                       tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    tree->setMinimumWidth(widest + chrome);
}

namespace {

void showNode(QTreeWidgetItem* item, const CatalogueNode& node)
{
    item->setText(0, node.caption);
    item->setData(0, Qt::UserRole, node.tag);
    for (int i = 0; i < node.children.size(); ++i) {
        QTreeWidgetItem* child =
            i < item->childCount() ? item->child(i) : new QTreeWidgetItem(item);
        showNode(child, node.children[i]);
    }
}

} // namespace

void frmToolBase::ShowCatalogue(QTreeWidget* tree, const QList<CatalogueNode>& nodes)
{
    // Blocked so filling triggers neither Rebuild nor branch folding.
    const QSignalBlocker blocker(tree);
    for (int i = 0; i < nodes.size(); ++i) {
        QTreeWidgetItem* item =
            i < tree->topLevelItemCount() ? tree->topLevelItem(i) : new QTreeWidgetItem(tree);
        showNode(item, nodes[i]);
    }
    FitWidthToItems(tree);
}

void frmToolBase::setPlaying(bool playing)
{
    QList<QWidget*> locked = PlaybackLocked();
    // The base controls join the subclass list. Unlocking enables Play too, and the Rebuild in
    // NotifySeqEnd then decides whether it stays enabled.
    locked << m_cmdPlay << m_lblRef << m_staff << ChoiceControl();
    for (QWidget* w : locked)
        w->setEnabled(!playing);
}

void frmToolBase::NotifySeqEnd()
{
    if (m_keyboard) {
        // Called by the keyboard at sequence end and by Play when nothing started. It clears keys,
        // hold and silent mode before unlocking.
        m_keyboard->ClearKeys();
        m_keyboard->setHoldNotes(false);
        m_keyboard->setKBMode(IExerciseKeyboard::kModePlay);
    }
    setPlaying(false);
    // The item decides whether Play is usable again.
    Rebuild();
    ChoiceControl()->setFocus();
    NotifyStatus(QString());
}

void frmToolBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelp(HelpTopicFor(objectName()));
        event->accept();
        return;
    }
    // During playback the staff is disabled, so typed keys are not forwarded to note entry.
    if (m_staff->isEnabled() && CStaffView::ForwardKey(m_keybNote, event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmToolBase::closeEvent(QCloseEvent* event)
{
    // Runs before the window is deleted on close.
    unload();
    QWidget::closeEvent(event);
}

void frmToolBase::unload()
{
    // Later calls return at once, and the destructor skips its own detach.
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (m_keyboard) {
        // Any running sequence is ended, and the keyboard is returned to play mode with nothing
        // held or pressed.
        m_keyboard->EndSequence();
        m_keyboard->setNotifySeqEnd(nullptr);
        m_keyboard->setKBMode(IExerciseKeyboard::kModePlay);
        m_keyboard->setHoldNotes(false);
        m_keyboard->ClearKeys();
    }
    m_keybNote.setNotify(nullptr);
    // The subclass hook runs after the keyboard and note entry are detached and before the host is
    // told.
    Unloading();
    m_host.NotifyEndTest();
}
