#pragma once

#include "theory/CatalogueNode.h"

#include <QList>

// The five chord families shared by construction, identification and ear training (types 11
// to 25): which chords they offer, as a list or as a tree, and which inversions they allow.
namespace ChordKinds {

enum class Kind { Triads, Sevenths, Ninths, Extended, Mixed };

constexpr int kInversions = 5;

// The family of a chord type 11..25 (others are taken as triads).
Kind KindOf(int testType);
bool IsConstruction(int testType);
bool IsIdentification(int testType);
// Triads, sevenths and ninths are chosen from a list; the others from a tree.
bool UsesTree(Kind kind);
// Whether the family's inversion box 1..5 (root, first .. fourth) can be used.
bool InversionEnabled(Kind kind, int inversion);
// The family's list items, or its tree's top nodes, captioned in the current language.
QList<CatalogueNode> Items(Kind kind);

} // namespace ChordKinds
