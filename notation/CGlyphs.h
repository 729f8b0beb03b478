#pragma once

#include <QPainterPath>

// The music signs, drawn as vector outlines of our own in picture pixels (8 per staff space).
// Heads and accidentals lie in their boxes with the top-left corner at (0, 0):
// head 13 x 8, sharp 6 x 23, flat 7 x 22, natural 5 x 22, double sharp 8 x 8, double flat 13 x 22.
// Clefs have x = 0 at their left edge and y = 0 on the line they mark.
class CGlyphs {
public:
    static const QPainterPath& NoteHead();
    // Accidental -2..2, natural included.
    static const QPainterPath& Accidental(int accidental);
    static const QPainterPath& GClef();
    static const QPainterPath& FClef();
    static const QPainterPath& CClef();
};
