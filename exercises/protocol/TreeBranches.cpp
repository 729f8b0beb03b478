/*
 * Keeps one branch of a tree open by folding all other branches, with the tree's signals blocked.
 */
#include "exercises/protocol/TreeBranches.h"

#include <QSignalBlocker>
#include <QTreeWidget>

QList<QTreeWidgetItem*> FoldOtherBranches(QTreeWidgetItem* expanded)
{
    QTreeWidget* tree = expanded ? expanded->treeWidget() : nullptr;
    if (!tree)
        return {};
    QTreeWidgetItem* top = expanded;
    while (top->parent())
        top = top->parent();
    QList<QTreeWidgetItem*> others;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        others << tree->topLevelItem(i);
    // A top-level node has no parent, and its siblings are the top-level nodes already listed.
    if (QTreeWidgetItem* parent = expanded->parent()) {
        for (int i = 0; i < parent->childCount(); ++i)
            others << parent->child(i);
    }
    QList<QTreeWidgetItem*> folded;
    // While blocked, the folds here reach no expand or collapse handler connected to the tree.
    const QSignalBlocker blocker(tree);
    for (QTreeWidgetItem* other : others) {
        if (other == expanded || other == top || folded.contains(other))
            continue;
        other->setExpanded(false);
        folded << other;
    }
    return folded;
}
