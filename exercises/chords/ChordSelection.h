#pragma once

#include "exercises/chords/ChordKinds.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// How a family's chord selection is stored and read: list families keep a bit mask over the
// list order (item 1 bit 0); tree families a text of one character per node in the tree's
// node order (each node, then its children), "1" checked and "0" not.
namespace ChordSelection {

// Group nodes are tagged with their text id, chord nodes with the chord ID.
constexpr int kFirstGroupTag = 1000;
inline bool IsGroupTag(int tag)
{
    return tag >= kFirstGroupTag;
}

// The tags of a family's list items, or of its tree's nodes in node order.
QList<int> NodeTags(ChordKinds::Kind kind);

// The chord IDs of the mask's items, in list order.
QList<qint32> IdsFromMask(ChordKinds::Kind kind, qint32 mask);
// The mask with the first count items checked (every item when count is larger).
qint32 FirstItemsMask(ChordKinds::Kind kind, int count);

// The chord IDs of the checked chord nodes in node order; every character but "0" checks its
// node, and so does a missing one (a shorter text from an older tree).
bool NodeChecked(const QString& nodes, int index);
QList<qint32> IdsFromNodeText(ChordKinds::Kind kind, const QString& nodes);
// The answers an identification window offers: the checked list items, or the checked tree
// nodes, each under its nearest checked ancestor, in their order.
QList<CatalogueNode> CheckedList(ChordKinds::Kind kind, qint32 mask);
QList<CatalogueNode> CheckedTree(ChordKinds::Kind kind, const QString& nodes);
// Every node checked, or none.
QString AllNodesText(ChordKinds::Kind kind, bool checked);

} // namespace ChordSelection
