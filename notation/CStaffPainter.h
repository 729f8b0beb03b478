#pragma once

#include "notation/CStaffGeometry.h"

#include <QColor>

class QPainter;

// The one paint path for screens, printers and images: thin painting over CStaffGeometry in
// picture units; the caller scales the painter to the size it wants. Lines are snapped to whole
// device pixels and glyphs to the lines, so the staff stays crisp at any scale and pixel ratio.
// Everything is painted transparently; only the ink is laid down.
class CStaffPainter {
public:
    static constexpr int kClefX = CStaffGeometry::kClefX;

    // The background of a clef: the five lines across the width and the clef sign.
    static void PaintStaff(QPainter& painter, int clef, int y0, double width,
                           const QColor& ink = Qt::black);
    static void PaintClef(QPainter& painter, int clef, int y0, int x = kClefX,
                          const QColor& ink = Qt::black);
    // A whole-note head at step with its ledger lines; the head's left edge is x.
    static void PaintNote(QPainter& painter, const CStaffGeometry& geometry, int step, int x,
                          const QColor& ink = Qt::black);
    static void PaintAccidental(QPainter& painter, const AccidentalMark& mark,
                                const QColor& ink = Qt::black);
    static void PaintGlyph(QPainter& painter, MusicGlyph glyph, QPointF origin,
                           const QColor& ink = Qt::black);
};
