/*
 * Builds the exercise index pop-up as three trees filled from IndexTree: trees 0 and 1 stacked on
 * the left, tree 2 with the close label on the right. ChangeLang refills every tree, names it for
 * screen readers and re-fits the window's size, and the registry's Changed signal re-greys leaves
 * whose type has no starter. A click on an enabled leaf emits exerciseChosen. Key presses in the
 * window or in any tree pass through handleKey, which hides on Escape and forwards typed
 * characters with keyTyped. The window hides itself when it loses activation, and the close label
 * hides it and emits closedByUser.
 */
#include "app/frmNavigator.h"

#include "app/CExerciseRegistry.h"
#include "app/ExerciseIndex.h"
#include "app/WindowArrangement.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
constexpr int kCloseText = TextId::Close;
// Item data role that holds a node's exercise type; NodeType reads it back and gets 0 where no
// type is set.
constexpr int kTypeRole = Qt::UserRole;
constexpr int kMargin = 2;
// Room for the item's own margins and the chords tree's scroll bar.
constexpr int kTextPadding = 24;
} // namespace

frmNavigator::frmNavigator(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_lblClose(new QLabel(this))
{
    setObjectName(QStringLiteral("frmNavigator"));
    // Every tree filters its events through this window, so keys typed in a tree still reach
    // handleKey.
    for (int i = 0; i < kIndexTreeCount; ++i) {
        auto* tree = new QTreeWidget(this);
        tree->setObjectName(QStringLiteral("twIndex_%1").arg(i));
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        tree->setRootIsDecorated(true);
        tree->installEventFilter(this);
        connect(tree, &QTreeWidget::itemClicked, this,
                [this](QTreeWidgetItem* item) { nodeClicked(item); });
        m_trees[i] = tree;
    }
    // fitHeights makes the left trees tall enough for every row, so only the chords tree can ever
    // need a scroll bar.
    m_trees[0]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_trees[1]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_lblClose->setObjectName(QStringLiteral("lblClose"));
    QFont underlined = m_lblClose->font();
    underlined.setUnderline(true);
    m_lblClose->setFont(underlined);
    m_lblClose->setCursor(Qt::PointingHandCursor);
    m_lblClose->installEventFilter(this);

    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(m_trees[0]);
    left->addWidget(m_trees[1]);
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(m_trees[2], 1);
    right->addWidget(m_lblClose, 0, Qt::AlignRight);
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    columns->setSpacing(kMargin);
    columns->addLayout(left);
    columns->addLayout(right);

    // A change in the registry only re-greys leaves; the trees are not rebuilt.
    connect(&ExerciseRegistry(), &CExerciseRegistry::Changed, this, [this] { refreshEnabled(); });
    // Fills the trees and sizes the window, so it is complete before any language change.
    ChangeLang();
}

QTreeWidget* frmNavigator::twIndex(int index) const
{
    // Returns nullptr for any index outside 0..kIndexTreeCount-1.
    return index >= 0 && index < kIndexTreeCount ? m_trees[index] : nullptr;
}

int frmNavigator::NodeType(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kTypeRole).toInt() : 0;
}

void frmNavigator::ChangeLang()
{
    for (int i = 0; i < kIndexTreeCount; ++i) {
        fillTree(i);
        // Each tree is heard by the name of its root: Intervals, Scales, Chords.
        if (m_trees[i]->topLevelItemCount() > 0)
            m_trees[i]->setAccessibleName(m_trees[i]->topLevelItem(0)->text(0));
    }
    m_lblClose->setText(LoadText(kCloseText));
    fitHeights();
}

void frmNavigator::fillTree(int index)
{
    QTreeWidget* tree = m_trees[index];
    // Clearing first keeps a repeated ChangeLang from stacking a second root in the tree.
    tree->clear();
    QTreeWidgetItem* root = addNode(nullptr, IndexTree(index));
    tree->addTopLevelItem(root);
    tree->expandAll();
    // New items start enabled, so greying must be applied again after every refill.
    refreshEnabled();
}

QTreeWidgetItem* frmNavigator::addNode(QTreeWidgetItem* parent, const IndexNode& node)
{
    // A root is made without a parent; fillTree adds it as the top-level item.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem;
    item->setText(0, LoadText(node.text));
    item->setData(0, kTypeRole, node.testType);
    for (const IndexNode& child : node.children)
        addNode(item, child);
    return item;
}

void frmNavigator::refreshEnabled()
{
    for (QTreeWidget* tree : m_trees) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            const int type = NodeType(*it);
            // Only nodes with a type are touched; roots and groups (type 0) always stay enabled.
            if (type > 0)
                (*it)->setDisabled(!ExerciseRegistry().Has(type));
        }
    }
}

// The left trees show every row; the window is exactly as tall as the two of them.
void frmNavigator::fitHeights()
{
    // Height is the row count times row 0's height plus both frame edges, e.g. 10 rows of 18 px
    // with a 1 px frame give 182 px. It assumes equal row heights and, with expandAll, every row
    // shown.
    int leftHeight = 0;
    for (int i = 0; i < 2; ++i) {
        QTreeWidget* tree = m_trees[i];
        int rows = 0;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            ++rows;
        const int height = rows * tree->sizeHintForRow(0) + 2 * tree->frameWidth();
        tree->setFixedHeight(height);
        leftHeight += height;
    }
    int width = 0;
    for (QTreeWidget* tree : m_trees) {
        const QFontMetrics metrics(tree->font());
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            // Depth counts the item itself, so a root is 1 and its child 2, and even a root's text
            // is measured one indentation in.
            int depth = 1;
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                ++depth;
            width = std::max(width, depth * tree->indentation() +
                                        metrics.horizontalAdvance((*it)->text(0)));
        }
    }
    // All three trees share one width; the window holds two of them plus three margins, and its
    // height is the left column's plus top and bottom margins.
    width += 2 * m_trees[0]->frameWidth() + kTextPadding;
    for (QTreeWidget* tree : m_trees)
        tree->setFixedWidth(width);
    setFixedSize(2 * width + 3 * kMargin, leftHeight + 2 * kMargin);
}

void frmNavigator::SetWPos(const QWidget* toolbar)
{
    // With no toolbar the window stays where it is.
    if (toolbar)
        move(NavigatorPlace(toolbar->mapToGlobal(QPoint(0, 0))));
}

void frmNavigator::nodeClicked(QTreeWidgetItem* item)
{
    const int type = NodeType(item);
    // Greyed leaves and nodes without a type emit nothing.
    if (type > 0 && !item->isDisabled())
        emit exerciseChosen(type);
}

void frmNavigator::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Activating any other window hides the pop-up, the way a menu closes.
    if (event->type() == QEvent::ActivationChange && isVisible() && !isActiveWindow())
        hide();
}

bool frmNavigator::handleKey(QKeyEvent* event)
{
    // Escape hides without emitting closedByUser.
    if (event->key() == Qt::Key_Escape) {
        hide();
        return true;
    }
    const QString text = event->text();
    // Enter and Backspace are typed characters too; Tab and the arrows still move in here.
    const bool typed =
        !text.isEmpty() && (text.at(0).isPrint() || event->key() == Qt::Key_Return ||
                            event->key() == Qt::Key_Enter || event->key() == Qt::Key_Backspace);
    if (!typed)
        return false;
    emit keyTyped(text);
    return true;
}

void frmNavigator::keyPressEvent(QKeyEvent* event)
{
    if (!handleKey(event))
        QWidget::keyPressEvent(event);
}

bool frmNavigator::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses from the trees go to handleKey; true swallows them, false lets the tree handle
    // them itself.
    if (event->type() == QEvent::KeyPress && watched != m_lblClose)
        return handleKey(static_cast<QKeyEvent*>(event));
    // Only a left-button release on the label closes the window this way.
    if (watched == m_lblClose && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        hide();
        emit closedByUser();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
