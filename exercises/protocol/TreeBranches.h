#pragma once

#include <QList>

class QTreeWidgetItem;

// Keeps one branch of a tree open: folds the expanded node's siblings and every top-level node
// but the one the expanded node hangs from. Returns the nodes it folded.
QList<QTreeWidgetItem*> FoldOtherBranches(QTreeWidgetItem* expanded);
