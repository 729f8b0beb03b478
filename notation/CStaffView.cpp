#include "notation/CStaffView.h"

#include "notation/CKeybNote.h"
#include "notation/CNoteMenu.h"
#include "notation/CStaffPainter.h"
#include "notation/INoteReceiver.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

CStaffView::CStaffView(QWidget* parent, QSize size) : QWidget(parent)
{
    setFixedSize(size);
    m_notation.InitNotation(&m_picture, 22, nullptr, nullptr, Clef::Treble);
    m_notation.setOnPainted([this] { update(); });
    makePicture(size);
}

void CStaffView::makePicture(QSize size)
{
    const qreal ratio = devicePixelRatioF();
    m_picture = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    m_picture.setDevicePixelRatio(ratio);
    Clear();
}

void CStaffView::InitNotation(int offset, CNoteMenu* menuWindow, INoteReceiver* notifyWindow,
                              int clef)
{
    if (!menuWindow) {
        if (!m_ownMenu)
            m_ownMenu = new CNoteMenu(this);
        menuWindow = m_ownMenu;
    }
    m_armed = false;
    m_notation.InitNotation(&m_picture, offset, menuWindow, notifyWindow, clef);
    Clear();
}

void CStaffView::Clear()
{
    m_picture.fill(Qt::white);
    QPainter painter(&m_picture);
    const CStaffGeometry& g = m_notation.Geometry();
    CStaffPainter::PaintStaff(painter, g.clef(), g.y0(),
                              qCeil(m_picture.deviceIndependentSize().width()));
    update();
}

void CStaffView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_picture);
}

void CStaffView::resizeEvent(QResizeEvent*)
{
    if (m_picture.deviceIndependentSize().toSize() != size())
        makePicture(size());
}

void CStaffView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The right button's release opens the menu, so it never ends an entry.
    if (m_doubleClickEntry && m_notation.NotifyWindow() && event->button() != Qt::RightButton)
        m_armed = true;
}

void CStaffView::mouseReleaseEvent(QMouseEvent* event)
{
    const int y = qFloor(event->position().y());
    if (event->button() == Qt::RightButton) {
        if (m_menuEntry && m_notation.NotifyWindow()) {
            const int item = m_defaultItem ? m_defaultItem(m_notation.Note(y)) : 0;
            m_notation.DisplayMenu(y, item, event->globalPosition().toPoint());
        }
        return;
    }
    if (m_armed) {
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
    guardedNotify("CStaffView", [&] { receiver->notNotifyNote(note); });
}

bool CStaffView::ForwardKey(CKeybNote& keybNote, const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.size() != 1)
        return false;
    int key = text.at(0).unicode();
    keybNote.NotifyKey(key);
    return key == 0;
}
