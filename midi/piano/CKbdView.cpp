/*
 * Wraps a CKeyboard in a widget. Left-button events go to the keyboard, and the keyboard reports
 * changed keys through its draw callback. keyDrawn turns each report into a repaint of just that
 * key's area, or of the whole widget for -1. The widget and Picture both paint through
 * CKbdPainter, so the image matches the screen.
 */
#include "midi/piano/CKbdView.h"

#include "midi/piano/CKbdPainter.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

CKbdView::CKbdView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picKbd"));
    // paintEvent covers every pixel of the widget, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Sets the pointer for the starting mode as well.
    setKBMode(m_keyboard.KBMode());
    m_keyboard.setOnDraw([this](int index) { keyDrawn(index); });
}

void CKbdView::HiRegister()
{
    m_keyboard.HiRegister();
    update(); // middle C's dot moves with the numbers
}

void CKbdView::LowRegister()
{
    m_keyboard.LowRegister();
    update();
}

void CKbdView::setKBMode(int mode)
{
    m_keyboard.setKBMode(mode);
    setCursor(mode == CKeyboard::kSilent ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QImage CKbdView::Picture() const
{
    QImage image(m_keyboard.Keys().Width(), CKbdLayout::Height(), QImage::Format_RGB32);
    QPainter painter(&image);
    CKbdPainter::Paint(painter, m_keyboard.Keys());
    return image;
}

QSize CKbdView::sizeHint() const
{
    return QSize(CKbdLayout::kNominalWidth, CKbdLayout::Height());
}

void CKbdView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CKbdPainter::Paint(painter, m_keyboard.Keys());
    // Below the keys, when the window gives more height than the keyboard needs.
    if (height() > CKbdLayout::Height())
        painter.fillRect(0, CKbdLayout::Height(), width(), height() - CKbdLayout::Height(),
                         CKbdPainter::Background());
}

void CKbdView::resizeEvent(QResizeEvent* event)
{
    // The edges are re-placed before the base handler, so any paint that follows uses the new
    // width.
    m_keyboard.Layout(width());
    QWidget::resizeEvent(event);
}

void CKbdView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint p = event->position().toPoint();
    m_keyboard.MouseDown(p.x(), p.y());
}

void CKbdView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_keyboard.MouseUp();
}

void CKbdView::keyDrawn(int index)
{
    if (index < 0) {
        update();
        return;
    }
    const CKbdKey& key = m_keyboard.Keys().Key(index);
    // LowerRect is empty for black keys, so the union is just the upper rectangle. For key 0 at
    // 600 pixels it is (1,0)-(27,110).
    update(CKbdLayout::UpperRect(key).united(CKbdLayout::LowerRect(key)));
}
