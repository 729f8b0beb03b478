/*
 * Converts between stored chord selections and chord IDs or answer nodes. Lookups go through
 * NodeTags, which flattens the family's catalogue depth first, each node before its children, so
 * mask bit i or text character i always means the i-th flattened tag. Mask loops stop at 31 bits,
 * so the sign bit of qint32 is never tested.
 */
#include "exercises/chords/ChordSelection.h"

namespace ChordSelection {

namespace {

void collectTags(const QList<CatalogueNode>& nodes, QList<int>& tags)
{
    for (const CatalogueNode& node : nodes) {
        tags << node.tag;
        collectTags(node.children, tags);
    }
}

// Walks the nodes in node order; an unchecked node's checked descendants move up to the
// nearest checked ancestor.
void keepChecked(const QList<CatalogueNode>& nodes, const QString& text, int& index,
                 QList<CatalogueNode>& into)
{
    for (const CatalogueNode& node : nodes) {
        // The index advances for every node, checked or not, so that text positions stay aligned
        // with NodeTags order.
        const bool checked = NodeChecked(text, index++);
        CatalogueNode copy = node;
        copy.children.clear();
        // For an unchecked node, the recursion appends its checked children straight into the
        // parent's list. So a checked chord under an unchecked group appears where the group would
        // have been.
        QList<CatalogueNode>& children = checked ? copy.children : into;
        keepChecked(node.children, text, index, children);
        if (checked)
            into.append(copy);
    }
}

} // namespace

QList<int> NodeTags(ChordKinds::Kind kind)
{
    QList<int> tags;
    collectTags(ChordKinds::Items(kind), tags);
    return tags;
}

QList<qint32> IdsFromMask(ChordKinds::Kind kind, qint32 mask)
{
    QList<qint32> ids;
    const QList<int> tags = NodeTags(kind);
    for (int i = 0; i < tags.size() && i < 31; ++i)
        if (mask & (qint32(1) << i))
            ids << tags[i];
    return ids;
}

qint32 FirstItemsMask(ChordKinds::Kind kind, int count)
{
    const int items = qMin(count, int(NodeTags(kind).size()));
    // A count of 0 or less gives 0, and a count of 3 gives 0b111. A count past the item total is
    // cut to that total.
    return items <= 0 ? 0 : qint32((quint32(1) << items) - 1);
}

bool NodeChecked(const QString& nodes, int index)
{
    // An index past the end of the text counts as checked.
    return index >= nodes.size() || nodes.at(index) != QLatin1Char('0');
}

QList<qint32> IdsFromNodeText(ChordKinds::Kind kind, const QString& nodes)
{
    QList<qint32> ids;
    const QList<int> tags = NodeTags(kind);
    for (int i = 0; i < tags.size(); ++i)
        if (NodeChecked(nodes, i) && !IsGroupTag(tags[i]))
            ids << tags[i];
    return ids;
}

QList<CatalogueNode> CheckedList(ChordKinds::Kind kind, qint32 mask)
{
    QList<CatalogueNode> items;
    const QList<CatalogueNode> all = ChordKinds::Items(kind);
    for (int i = 0; i < all.size() && i < 31; ++i)
        if (mask & (qint32(1) << i))
            items << all[i];
    return items;
}

QList<CatalogueNode> CheckedTree(ChordKinds::Kind kind, const QString& nodes)
{
    QList<CatalogueNode> tree;
    int index = 0;
    keepChecked(ChordKinds::Items(kind), nodes, index, tree);
    return tree;
}

QString AllNodesText(ChordKinds::Kind kind, bool checked)
{
    // One character per flattened node, groups included.
    return QString(NodeTags(kind).size(), checked ? QLatin1Char('1') : QLatin1Char('0'));
}

} // namespace ChordSelection
