/*
 * Fills a single-column tree from CatalogueNode lists and keeps each node's tag and key in item
 * data roles. Tag lookups walk the items depth-first in insertion order through nodes(). Show
 * rebuilds the tree and Recaption only renames it, both with signals blocked. Selection is read
 * back through the current item, and clicks on tagged items emit answerChosen.
 */
#include "exercises/functions/CFunctionTree.h"

#include "exercises/protocol/TreeBranches.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QSignalBlocker>

namespace {

// The tag answers a question, and 0 marks a node that gives no answer.
constexpr int kTagRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;
// The longest function name without scrolling sideways.
constexpr int kMinimumWidth = 260;

// Pre-order: a parent comes before its children, the same order that collectCaptions produces for
// the node lists.
void collect(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& into)
{
    into << item;
    for (int i = 0; i < item->childCount(); ++i)
        collect(item->child(i), into);
}

void collectCaptions(const QList<CatalogueNode>& level, QStringList& into)
{
    for (const CatalogueNode& node : level) {
        into << node.caption;
        collectCaptions(node.children, into);
    }
}

} // namespace

CFunctionTree::CFunctionTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("twFunctions"));
    setAccessibleName(LoadText(TextId::Functions));
    setHeaderHidden(true);
    setColumnCount(1);
    setMinimumWidth(kMinimumWidth);
    // Top family nodes carry tag 0, except the Neapolitan sixth, so clicking them only expands or
    // selects.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        if (TagOf(item) != 0)
            emit answerChosen();
    });
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
        setCurrentItem(item);
        FoldOtherBranches(item);
    });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { setCurrentItem(item); });
}

void CFunctionTree::Show(const QList<CatalogueNode>& nodes)
{
    // Blocks itemExpanded while the tree is rebuilt, so expanding the lone family does not run the
    // select-and-fold handler.
    const QSignalBlocker blocker(this);
    clear();
    for (const CatalogueNode& node : nodes)
        add(node, nullptr);
    if (topLevelItemCount() == 1)
        topLevelItem(0)->setExpanded(true);
}

void CFunctionTree::add(const CatalogueNode& node, QTreeWidgetItem* parent)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, node.caption);
    item->setData(0, kTagRole, node.tag);
    item->setData(0, kKeyRole, node.key);
    for (const CatalogueNode& child : node.children)
        add(child, item);
}

// Captions are matched to items by pre-order position, so the nodes must have the shape they had
// in Show; any items beyond the caption count keep their old text.
void CFunctionTree::Recaption(const QList<CatalogueNode>& nodes)
{
    QStringList captions;
    collectCaptions(nodes, captions);
    const QSignalBlocker blocker(this);
    const QList<QTreeWidgetItem*> items = this->nodes();
    for (int i = 0; i < items.size() && i < captions.size(); ++i)
        items[i]->setText(0, captions[i]);
}

QList<QTreeWidgetItem*> CFunctionTree::nodes() const
{
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < topLevelItemCount(); ++i)
        collect(topLevelItem(i), items);
    return items;
}

int CFunctionTree::TagOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kTagRole).toInt() : 0;
}

int CFunctionTree::SelectedTag() const
{
    const QTreeWidgetItem* item = currentItem();
    // A current item that is not selected counts as no answer and gives 0.
    return item && item->isSelected() ? TagOf(item) : 0;
}

QString CFunctionTree::SelectedCaption() const
{
    const QTreeWidgetItem* item = currentItem();
    return item ? item->text(0) : QString();
}

// Walks in pre-order and returns the first match, so a duplicate tag deeper in the tree is never
// reached.
QTreeWidgetItem* CFunctionTree::NodeWithTag(int tag) const
{
    for (QTreeWidgetItem* item : nodes())
        if (TagOf(item) == tag)
            return item;
    return nullptr;
}

bool CFunctionTree::SelectTag(int tag)
{
    QTreeWidgetItem* item = NodeWithTag(tag);
    if (!item)
        return false;
    if (QTreeWidgetItem* parent = item->parent())
        parent->setExpanded(true);
    // Replaces any earlier selection, so SelectedTag then reports this node.
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
    return true;
}
