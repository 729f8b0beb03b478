#include "notation/CStaffPainter.h"

#include "notation/CGlyphs.h"

#include <QPainter>

namespace {

// Ink is centred on pixel rows: a line at row Y covers Y..Y+1.
constexpr double kRowCentre = 0.5;

void fillAt(QPainter& painter, const QPainterPath& path, QPointF origin, const QColor& ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(origin);
    painter.fillPath(path, ink);
    painter.restore();
}

} // namespace

void CStaffPainter::PaintStaff(QPainter& painter, int clef, int y0, int width, const QColor& ink)
{
    const CStaffGeometry geometry(y0, clef);
    for (int line = 1; line <= 5; ++line)
        painter.fillRect(QRectF(0, geometry.StaffLineY(line), width, 1), ink);
    PaintClef(painter, clef, y0, kClefX, ink);
}

void CStaffPainter::PaintClef(QPainter& painter, int clef, int y0, int x, const QColor& ink)
{
    const QPointF origin(x, y0 + 4 * CStaffGeometry::SignStep(clef) + kRowCentre);
    switch (CStaffGeometry::Sign(clef)) {
    case ClefSign::G:
        fillAt(painter, CGlyphs::GClef(), origin, ink);
        break;
    case ClefSign::F:
        fillAt(painter, CGlyphs::FClef(), origin, ink);
        break;
    case ClefSign::C:
        fillAt(painter, CGlyphs::CClef(), origin, ink);
        break;
    }
}

void CStaffPainter::PaintNote(QPainter& painter, const CStaffGeometry& geometry, int step, int x,
                              const QColor& ink)
{
    for (int row : geometry.LedgerLineYs(step))
        painter.fillRect(
            QRectF(CStaffGeometry::LedgerLeft(x), row, CStaffGeometry::kLedgerWidth, 1), ink);
    const QRect head = geometry.HeadRect(step, x);
    fillAt(painter, CGlyphs::NoteHead(), QPointF(head.left(), head.top() + kRowCentre), ink);
}

void CStaffPainter::PaintAccidental(QPainter& painter, const AccidentalMark& mark,
                                    const QColor& ink)
{
    fillAt(painter, CGlyphs::Accidental(mark.accidental),
           QPointF(mark.topLeft.x(), mark.topLeft.y() + kRowCentre), ink);
}
