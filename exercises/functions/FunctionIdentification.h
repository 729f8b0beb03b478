#pragma once

#include "theory/CatalogueNode.h"

#include <QList>
#include <QtGlobal>

class CNote;
class CScale;

// What the identification window shows: the answer tree of the chosen families and the chord's
// notes spelled against the key signature.
namespace FunctionIdentification {

// One top node per family in the given order, captioned and keyed with the family's name; its
// children are tagged with the label text id they answer. Only the Neapolitan sixth's top node
// carries a tag.
QList<CatalogueNode> AnswerNodes(const QList<qint32>& families);

// The DrawNote mode of a note under the scale's key signature: no sign when the signature gives
// it, every sign (the natural too) when it contradicts the signature, its own sign otherwise.
int AccidentalMode(const CScale& scale, const CNote& note);

} // namespace FunctionIdentification
