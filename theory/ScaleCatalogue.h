#pragma once

#include "theory/CatalogueNode.h"

#include <QList>

// The scale tree of option windows, captioned in the current language, with the groups asked
// for in this order: majors and minors, pentatonic, jazz modes, Gregorian modes, others.
// Group nodes are top-level, keyed by their caption, without tag; leaves show the type name,
// carry the scale ID as tag and have no key.
QList<CatalogueNode> ScaleTree(bool majorMinor, bool pentatonic, bool jazz, bool gregorian,
                               bool other);
