#pragma once

#include "exercises/chords/ChordKinds.h"

#include <QString>
#include <QtGlobal>

class CChordList;
class CChordTree;

// The chord options windows' selection: the family's chords in the list or in the tree, and
// the checked ones as the stored records keep them (a mask for the list, node text for the
// tree).
namespace ChordSelectionView {

// Fills the family's control and hides the other one.
void Show(CChordList& list, CChordTree& tree, ChordKinds::Kind kind);
void Take(const CChordList& list, const CChordTree& tree, bool usesTree, qint32& mask,
          QString& nodes);
void Put(CChordList& list, CChordTree& tree, bool usesTree, qint32 mask, const QString& nodes);

// An exercise window's answers: the chords checked in the options, in the family's control,
// the other hidden; Recaption gives them the current language.
void ShowAnswers(CChordList& list, CChordTree& tree, ChordKinds::Kind kind, qint32 mask,
                 const QString& nodes);
void RecaptionAnswers(CChordList& list, CChordTree& tree, ChordKinds::Kind kind, qint32 mask,
                      const QString& nodes);

} // namespace ChordSelectionView
