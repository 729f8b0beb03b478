#pragma once

#include "notation/CStaffGeometry.h"

#include <QPainterPath>

// The music signs as outlines in picture units (8 to the staff space) around each glyph's origin,
// boxed as CStaffGeometry::GlyphBox says. They come from the engraving font, looked up by glyph
// name; where it is not installed, our own drawings stand in (logged once).
class CGlyphs {
public:
    static const QPainterPath& Path(MusicGlyph glyph);
    // Starts reading the font file on a thread of its own, so the first staff drawn does not
    // wait for the disk; later calls, and calls after the signs are in, do nothing.
    static void ReadFontAhead();
    // Whether the signs come from the engraving font.
    static bool Engraved();
    // Our own drawing of a sign, fitted to the same box.
    static QPainterPath HandDrawn(MusicGlyph glyph);
};
