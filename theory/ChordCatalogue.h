#pragma once

#include "theory/CatalogueNode.h"

#include <QList>

// The chord types offered in option windows, captioned in the current language.
// List items: caption Name(ID), tag the chord ID, no key.
QList<CatalogueNode> ChordTriadsList();
QList<CatalogueNode> ChordSeventhsList();
QList<CatalogueNode> ChordNinthsList();
QList<CatalogueNode> ChordEleventhsList(); // elevenths and thirteenths

// Group nodes carry their text id as tag and their caption as key; leaves carry the chord ID
// and no key. Leaves under a ninth type show only the qualifier, e.g. "#11".
QList<CatalogueNode> ChordTreeFull();
// Only the five ninth-type groups with their extended chords, for when only those are wanted.
QList<CatalogueNode> ChordTreeShort();
