#include "notation/CStaffPainter.h"

#include "notation/CGlyphs.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// A painter squeezed to nothing draws nothing.
bool invert(const QTransform& device, QTransform& back)
{
    bool invertible = false;
    back = device.inverted(&invertible);
    return invertible;
}

// Device pixels a horizontal line of this thickness covers: at least one, whole ones.
double deviceThickness(const QTransform& device, double thickness)
{
    return std::max(1.0, std::round(thickness * std::abs(device.m22())));
}

// Top device row of a line centred on device y: half rows round down the page.
double snappedTop(double centre, double thickness)
{
    return std::floor(centre - thickness / 2 + 0.5);
}

// A horizontal line centred on y, covering whole device rows and columns.
void fillLine(QPainter& painter, double left, double right, double y, double thickness,
              const QColor& ink)
{
    const QTransform device = painter.deviceTransform();
    QTransform back;
    if (!invert(device, back))
        return;
    const QPointF a = device.map(QPointF(left, y));
    const QPointF b = device.map(QPointF(right, y));
    const double rows = deviceThickness(device, thickness);
    const double top = snappedTop(a.y(), rows);
    const QRectF snapped(QPointF(std::round(std::min(a.x(), b.x())), top),
                         QPointF(std::round(std::max(a.x(), b.x())), top + rows));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(back.mapRect(snapped), ink);
    painter.restore();
}

} // namespace

void CStaffPainter::PaintGlyph(QPainter& painter, MusicGlyph glyph, QPointF origin,
                               const QColor& ink)
{
    // The origin sits on the centre of a staff line drawn at its height, so heads and signs
    // meet the lines the same way at every size.
    const QTransform device = painter.deviceTransform();
    QTransform back;
    if (!invert(device, back))
        return;
    const QPointF d = device.map(origin);
    const double rows = deviceThickness(device, CStaffGeometry::kStaffLineThickness);
    const QPointF snapped(std::round(d.x()), snappedTop(d.y(), rows) + rows / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(back.map(snapped));
    painter.fillPath(CGlyphs::Path(glyph), ink);
    painter.restore();
}

void CStaffPainter::PaintStaff(QPainter& painter, int clef, int y0, double width, const QColor& ink)
{
    const CStaffGeometry geometry(y0, clef);
    for (int line = 1; line <= 5; ++line)
        fillLine(painter, 0, width, geometry.StaffLineY(line), CStaffGeometry::kStaffLineThickness,
                 ink);
    PaintClef(painter, clef, y0, kClefX, ink);
}

void CStaffPainter::PaintClef(QPainter& painter, int clef, int y0, int x, const QColor& ink)
{
    const CStaffGeometry geometry(y0, clef);
    PaintGlyph(painter, CStaffGeometry::ClefGlyph(clef), geometry.ClefOrigin(x), ink);
}

void CStaffPainter::PaintNote(QPainter& painter, const CStaffGeometry& geometry, int step, int x,
                              const QColor& ink)
{
    for (int row : geometry.LedgerLineYs(step)) {
        const QRectF ledger = CStaffGeometry::LedgerRect(row, x);
        fillLine(painter, ledger.left(), ledger.right(), row, ledger.height(), ink);
    }
    PaintGlyph(painter, MusicGlyph::WholeHead, QPointF(x, geometry.HeadCentreY(step)), ink);
}

void CStaffPainter::PaintAccidental(QPainter& painter, const AccidentalMark& mark,
                                    const QColor& ink)
{
    PaintGlyph(painter, CStaffGeometry::AccidentalGlyph(mark.accidental), mark.origin, ink);
}
