#pragma once

#include <QList>

// A node of the navigator's exercise trees: a caption text and, for leaves, the exercise type.
struct IndexNode {
    int text = 0;
    int testType = 0; // 0 for root and group nodes, which start nothing
    QList<IndexNode> children;
};

// The three trees by navigator index: 0 intervals, 1 scales, 2 chords.
constexpr int kIndexTreeCount = 3;
// The root of tree `tree`; an empty node for any other index.
IndexNode IndexTree(int tree);
