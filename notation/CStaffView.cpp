/*
 * A resizable staff widget that keeps every drawing made through its CNotation and replays it,
 * scaled, whenever it paints. The constructor installs a recorder that appends each drawing to
 * m_drawings and a callback that schedules a repaint. Render then paints the clef's staff and
 * replays the drawings under one transform, so paintEvent, Picture and printing all produce the
 * same picture. Mouse handling follows a fixed order: a non-right double click sets m_armed, and
 * the next non-right release turns the height under the cursor into a note for the receiver. A
 * right release opens the note menu at that height instead.
 */
#include "notation/CStaffView.h"

#include "notation/CKeybNote.h"
#include "notation/CNoteMenu.h"
#include "notation/CStaffPainter.h"
#include "notation/INoteReceiver.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <cmath>

CStaffView::CStaffView(QWidget* parent, QSize size) : QWidget(parent), m_design(size)
{
    // Never smaller than the picture it was designed for; any room beyond makes the music larger.
    setMinimumSize(size);
    resize(size);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A screen reader hears the staff's name; what it holds is told by the window around it.
    setAccessibleName(LoadText(TextId::Staff));
    // A treble staff at height 22 with no menu and no receiver, so the view can paint before any
    // InitNotation call.
    m_notation.InitNotation(nullptr, 22, nullptr, nullptr, Clef::Treble);
    // Drawings are stored rather than painted at once so Render can replay them at any scale. The
    // order of appending is the painting order.
    m_notation.setRecorder(
        [this](CNotation::Drawing drawing) { m_drawings.append(std::move(drawing)); });
    m_notation.setOnPainted([this] { update(); });
}

void CStaffView::InitNotation(int offset, CNoteMenu* menuWindow, INoteReceiver* notifyWindow,
                              int clef)
{
    // The fallback menu is created only once and reused by later calls, so re-initialising never
    // makes a second one.
    if (!menuWindow) {
        if (!m_ownMenu)
            m_ownMenu = new CNoteMenu(this);
        menuWindow = m_ownMenu;
    }
    // Disarmed so that a double click made before re-initialising cannot enter a note into the new
    // setup.
    m_armed = false;
    m_notation.InitNotation(nullptr, offset, menuWindow, notifyWindow, clef);
    // Drops the drawings of the previous setup.
    Clear();
}

void CStaffView::Clear()
{
    m_drawings.clear();
    update();
}

QTransform CStaffView::transformFor(const QRectF& target, double pixelRatio) const
{
    const double scale = CStaffGeometry::ScaleToFit(target.size(), m_design, pixelRatio);
    // Centred in height on a whole device pixel; the staff starts at the left edge.
    const double spare = (target.height() - m_design.height() * scale) / 2;
    const double top = std::floor(spare * pixelRatio) / pixelRatio;
    QTransform t;
    // Translation comes before scaling, so a picture point p lands at target's top-left, plus the
    // vertical margin, plus scale * p.
    t.translate(target.left(), target.top() + top);
    t.scale(scale, scale);
    return t;
}

QTransform CStaffView::StaffTransform() const
{
    // The transform maps to widget pixels, so ToStaff, FromStaff and StaffSpace all work in widget
    // coordinates.
    return transformFor(QRectF(QPointF(0, 0), QSizeF(size())), devicePixelRatioF());
}

void CStaffView::Render(QPainter& painter, const QRectF& target, double pixelRatio) const
{
    // Saving and restoring keeps the caller's transform and clip untouched. setTransform with
    // combine true keeps a printer painter's own page mapping.
    painter.save();
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target);
    const QTransform t = transformFor(target, pixelRatio);
    painter.setTransform(t, true);
    const CStaffGeometry& g = m_notation.Geometry();
    // The width is in picture units (target width / horizontal scale), so in a window wider than
    // the design the staff lines still reach the target's right edge.
    CStaffPainter::PaintStaff(painter, g.clef(), g.y0(), target.width() / t.m11());
    for (const CNotation::Drawing& drawing : m_drawings)
        drawing(painter);
    painter.restore();
}

QImage CStaffView::Picture() const
{
    const qreal ratio = devicePixelRatioF();
    // The buffer has device pixels, while its device pixel ratio lets Render work in widget units
    // exactly as it does on screen.
    QImage picture((QSizeF(size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    Render(painter, QRectF(QPointF(0, 0), QSizeF(size())), ratio);
    return picture;
}

void CStaffView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Render(painter, rect(), devicePixelRatioF());
}

int CStaffView::StaffY(const QMouseEvent* event) const
{
    // Flooring assigns each fraction of a unit to the row it lies in, which is the rounding the
    // geometry's four-row step bands expect.
    return qFloor(ToStaff(event->position()).y());
}

void CStaffView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The right button's release opens the menu, so it never ends an entry.
    if (m_doubleClickEntry && m_notation.NotifyWindow() && event->button() != Qt::RightButton)
        m_armed = true;
}

void CStaffView::mouseReleaseEvent(QMouseEvent* event)
{
    // Computed once, because both the menu path and the entry path use the same height.
    const int y = StaffY(event);
    if (event->button() == Qt::RightButton) {
        if (m_menuEntry && m_notation.NotifyWindow()) {
            // Without a provider, the menu's default is item 0.
            const int item = m_defaultItem ? m_defaultItem(m_notation.Note(y)) : 0;
            m_notation.DisplayMenu(y, item, event->globalPosition().toPoint());
        }
        return;
    }
    if (m_armed) {
        // Cleared before entering, so one double click enters at most one note and a later single
        // click enters nothing.
        m_armed = false;
        enterNote(y);
    }
}

void CStaffView::enterNote(int y)
{
    INoteReceiver* receiver = m_notation.NotifyWindow();
    if (!receiver)
        return;
    CNote note = m_notation.Note(y);
    // The receiver may change the note in place, so it gets a local copy. guardedNotify catches
    // and logs its failures, which keeps the view ready for the next click.
    guardedNotify("CStaffView", [&] { receiver->notNotifyNote(note); });
}

bool CStaffView::ForwardKey(CKeybNote& keybNote, const QKeyEvent* event)
{
    const QString text = event->text();
    // Keys without text (Shift) or with several characters are never offered to keyboard entry.
    if (text.size() != 1)
        return false;
    int key = text.at(0).unicode();
    // NotifyKey sets key to 0 when it consumes it, and that is what the return value reports.
    keybNote.NotifyKey(key);
    return key == 0;
}
