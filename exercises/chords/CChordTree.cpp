/*
 * A tree widget of chord groups and chords. Each item carries a tag (chord ID or group text id)
 * and a key in data roles of column 0. Nodes flattens the tree depth first, parent before
 * children, and that node order is what NodeText, setNodeText and Recaption index by. Flag
 * m_setting marks changes made by code: it keeps itemChanged from reaching checkChanged and makes
 * expanded do nothing. A user check runs checkChanged, which pushes the state down and recomputes
 * the ancestors before emitting userChecked.
 */
#include "exercises/chords/CChordTree.h"

#include "exercises/chords/ChordSelection.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QHeaderView>
#include <QSignalBlocker>

#include <functional>

namespace {

// Per-item roles in column 0: the tag and the node's key.
constexpr int kTagRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kMinimumWidth = 250;

// A null item yields 0, the same value SelectedTag gives when nothing is selected.
int tagOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kTagRole).toInt() : 0;
}

bool isChecked(const QTreeWidgetItem* item)
{
    return item->checkState(0) == Qt::Checked;
}

// Pre-order: the item, then each child's subtree in child order. This defines node order.
void collect(QTreeWidgetItem* item, QList<QTreeWidgetItem*>& into)
{
    into << item;
    for (int i = 0; i < item->childCount(); ++i)
        collect(item->child(i), into);
}

// For a top-level item the siblings are the other top-level items.
QList<QTreeWidgetItem*> siblingsOf(QTreeWidgetItem* item)
{
    QList<QTreeWidgetItem*> siblings;
    QTreeWidgetItem* parent = item->parent();
    QTreeWidget* tree = item->treeWidget();
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* other = parent ? parent->child(i) : tree->topLevelItem(i);
        if (other != item)
            siblings << other;
    }
    return siblings;
}

} // namespace

CChordTree::CChordTree(Use use, QWidget* parent) : QTreeWidget(parent), m_use(use)
{
    setObjectName(QStringLiteral("twChords"));
    setAccessibleName(LoadText(TextId::Chords));
    setHeaderHidden(true);
    setColumnCount(1);
    // The longest chord names three levels deep, without scrolling sideways.
    setMinimumWidth(kMinimumWidth);
    // checkChanged sets m_setting itself, so its own state changes do not call it again.
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int) {
        if (!m_setting)
            checkChanged(item);
    });
    connect(this, &QTreeWidget::itemExpanded, this, &CChordTree::expanded);
    // Double clicks on group nodes give no answer.
    connect(this, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item, int) {
        if (!ChordSelection::IsGroupTag(tagOf(item)))
            emit answerChosen();
    });
}

void CChordTree::Show(const QList<CatalogueNode>& nodes)
{
    // Building sets check states, which would otherwise run checkChanged for every node.
    m_setting = true;
    clear();
    for (const CatalogueNode& node : nodes)
        add(node, nullptr);
    m_setting = false;
}

void CChordTree::add(const CatalogueNode& node, QTreeWidgetItem* parent)
{
    // Children are added recursively in CatalogueNode order, so node order follows the catalogue.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, node.caption);
    item->setData(0, kTagRole, node.tag);
    item->setData(0, kKeyRole, node.key);
    if (m_use == Use::Options) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    } else {
        // Answer trees explicitly drop the user-checkable flag, so no boxes show.
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    }
    for (const CatalogueNode& child : node.children)
        add(child, item);
}

void CChordTree::Recaption(const QList<CatalogueNode>& nodes)
{
    // Captions are flattened in the same pre-order as Nodes, so captions[i] belongs to Nodes()[i].
    // std::function lets the lambda call itself.
    QList<QString> captions;
    const std::function<void(const QList<CatalogueNode>&)> walk =
        [&](const QList<CatalogueNode>& level) {
            for (const CatalogueNode& node : level) {
                captions << node.caption;
                walk(node.children);
            }
        };
    walk(nodes);
    // setText would emit itemChanged, and the blocker keeps that from reaching checkChanged.
    const QSignalBlocker blocker(this);
    const QList<QTreeWidgetItem*> items = Nodes();
    // Extra items or extra captions are left alone.
    for (int i = 0; i < items.size() && i < captions.size(); ++i)
        items[i]->setText(0, captions[i]);
}

QList<QTreeWidgetItem*> CChordTree::Nodes() const
{
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < topLevelItemCount(); ++i)
        collect(topLevelItem(i), items);
    return items;
}

QString CChordTree::NodeText() const
{
    QString text;
    // A checked group with children A checked and B unchecked gives "110".
    for (const QTreeWidgetItem* item : Nodes())
        text += isChecked(item) ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void CChordTree::setNodeText(const QString& text)
{
    // The guard means the raw per-node states are kept: a checked group with no checked child
    // stays as loaded.
    m_setting = true;
    const QList<QTreeWidgetItem*> items = Nodes();
    for (int i = 0; i < items.size(); ++i)
        setState(items[i], ChordSelection::NodeChecked(text, i));
    m_setting = false;
}

void CChordTree::CheckAll(bool checked)
{
    m_setting = true;
    // No propagation is needed, since every node gets the same state.
    for (QTreeWidgetItem* item : Nodes())
        setState(item, checked);
    m_setting = false;
}

void CChordTree::CheckFirstGroups(int count)
{
    m_setting = true;
    // A count above the number of groups just checks them all. Nodes after the first count keep
    // their state.
    for (int i = 0; i < topLevelItemCount() && i < count; ++i) {
        QList<QTreeWidgetItem*> group;
        collect(topLevelItem(i), group);
        for (QTreeWidgetItem* item : group)
            setState(item, true);
    }
    m_setting = false;
}

QList<qint32> CChordTree::CheckedIds() const
{
    QList<qint32> ids;
    // Group nodes are left out even when checked.
    for (const QTreeWidgetItem* item : Nodes())
        if (isChecked(item) && !ChordSelection::IsGroupTag(tagOf(item)))
            ids << tagOf(item);
    return ids;
}

void CChordTree::ExpandChecked()
{
    // Expanding emits itemExpanded, and the guard keeps expanded from collapsing siblings of the
    // nodes opened here.
    m_setting = true;
    for (QTreeWidgetItem* item : Nodes())
        if (isChecked(item) && item->childCount() > 0)
            item->setExpanded(true);
    m_setting = false;
}

int CChordTree::SelectedTag() const
{
    const QTreeWidgetItem* item = currentItem();
    return item && item->isSelected() ? tagOf(item) : 0;
}

void CChordTree::SelectTag(int tag)
{
    // Stops at the first node in node order with that tag; with no match the current item stays.
    for (QTreeWidgetItem* item : Nodes())
        if (tagOf(item) == tag) {
            setCurrentItem(item);
            return;
        }
}

void CChordTree::setState(QTreeWidgetItem* item, bool checked)
{
    item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void CChordTree::checkChanged(QTreeWidgetItem* item)
{
    // Raised before any setState so the itemChanged these cause does not re-enter this method.
    m_setting = true;
    const bool checked = isChecked(item);
    QList<QTreeWidgetItem*> below;
    // Includes the item itself, so the whole subtree takes its state.
    collect(item, below);
    for (QTreeWidgetItem* descendant : below)
        setState(descendant, checked);
    // Works upward using the already updated lower level. Unchecking the last checked child
    // unchecks its parent, and that can uncheck the grandparent in turn.
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) {
        bool anyChild = false;
        for (int i = 0; i < parent->childCount(); ++i)
            anyChild = anyChild || isChecked(parent->child(i));
        setState(parent, anyChild);
    }
    m_setting = false;
    // Emitted after the guard drops, once for the whole change.
    emit userChecked();
}

void CChordTree::expanded(QTreeWidgetItem* item)
{
    // Expansions made by code, as in ExpandChecked, leave siblings open.
    if (m_setting)
        return;
    m_setting = true;
    // At each level from the item up to the top, the other siblings collapse, so only the path to
    // the expanded node stays open.
    for (QTreeWidgetItem* node = item; node; node = node->parent())
        for (QTreeWidgetItem* sibling : siblingsOf(node))
            sibling->setExpanded(false);
    m_setting = false;
}
