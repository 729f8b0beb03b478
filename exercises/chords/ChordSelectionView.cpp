/*
 * Moves the chord selection between the list or tree widget and the stored mask or node text, and
 * fills the exercise windows' answer controls. Only the control for the family's kind is read or
 * written. Take leaves the other output parameter unchanged, and Put ignores the value the other
 * control would use.
 */
#include "exercises/chords/ChordSelectionView.h"

#include "exercises/chords/CChordList.h"
#include "exercises/chords/CChordTree.h"
#include "exercises/chords/ChordSelection.h"

namespace ChordSelectionView {

void Show(CChordList& list, CChordTree& tree, ChordKinds::Kind kind)
{
    const QList<CatalogueNode> items = ChordKinds::Items(kind);
    const bool usesTree = ChordKinds::UsesTree(kind);
    list.setVisible(!usesTree);
    tree.setVisible(usesTree);
    if (usesTree)
        tree.Show(items);
    else
        list.Show(items);
}

void Take(const CChordList& list, const CChordTree& tree, bool usesTree, qint32& mask,
          QString& nodes)
{
    // The output that is not written keeps whatever value the caller passed in.
    if (usesTree)
        nodes = tree.NodeText();
    else
        mask = list.Mask();
}

void Put(CChordList& list, CChordTree& tree, bool usesTree, qint32 mask, const QString& nodes)
{
    if (usesTree)
        tree.setNodeText(nodes);
    else
        list.setMask(mask);
}

void ShowAnswers(CChordList& list, CChordTree& tree, ChordKinds::Kind kind, qint32 mask,
                 const QString& nodes)
{
    const bool usesTree = ChordKinds::UsesTree(kind);
    list.setVisible(!usesTree);
    tree.setVisible(usesTree);
    if (usesTree)
        tree.Show(ChordSelection::CheckedTree(kind, nodes));
    else
        list.Show(ChordSelection::CheckedList(kind, mask));
}

void RecaptionAnswers(CChordList& list, CChordTree& tree, ChordKinds::Kind kind, qint32 mask,
                      const QString& nodes)
{
    // Visibility is not touched here; it stays as the last ShowAnswers left it.
    if (ChordKinds::UsesTree(kind))
        tree.Recaption(ChordSelection::CheckedTree(kind, nodes));
    else
        list.Recaption(ChordSelection::CheckedList(kind, mask));
}

} // namespace ChordSelectionView
