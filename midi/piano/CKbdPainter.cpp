/*
 * Paints the keyboard in one pass: background over the whole area first, then each key's upper
 * rectangle and, for white keys, its lower one. The 2-pixel gaps keep the background colour.
 */
#include "midi/piano/CKbdPainter.h"

#include <QPainter>

namespace {
constexpr int kMiddleC = 60;
}

void CKbdPainter::Paint(QPainter& painter, const CKbdKeys& keys)
{
    painter.fillRect(QRect(0, 0, keys.Width(), CKbdLayout::Height()), Background());
    for (int i = 0; i < keys.Count(); ++i)
        PaintKey(painter, keys.Key(i));
}

void CKbdPainter::PaintKey(QPainter& painter, const CKbdKey& key)
{
    const QColor fill = key.down ? Pressed() : key.isBlack() ? BlackKey() : WhiteKey();
    painter.fillRect(CKbdLayout::UpperRect(key), fill);
    if (key.isBlack())
        return;
    painter.fillRect(CKbdLayout::LowerRect(key), fill);
    // The dot is matched by MIDI value, so it sits on key 12 in the high register and on key 24 in
    // the low one.
    if (key.midiVal == kMiddleC) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(BlackKey());
        const double r = CKbdLayout::MarkRadius();
        painter.drawEllipse(CKbdLayout::MarkCenter(key), r, r);
        painter.restore();
    }
}
