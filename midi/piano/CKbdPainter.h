#pragma once

#include "midi/piano/CKbdKeys.h"

#include <QColor>

class QPainter;

// The one paint path for the keyboard, on a widget or an image: the gaps between keys are left
// in the background colour, which makes the keys' borders.
class CKbdPainter {
public:
    static QColor Background() { return QColor(64, 64, 64); }
    static QColor Pressed() { return QColor(255, 0, 0); }
    static QColor WhiteKey() { return QColor(255, 255, 255); }
    static QColor BlackKey() { return QColor(0, 0, 0); }

    // The whole picture: background over width x CKbdLayout::Height(), then every key.
    static void Paint(QPainter& painter, const CKbdKeys& keys);
    // One key as its marks say, with middle C's dot.
    static void PaintKey(QPainter& painter, const CKbdKey& key);
};
