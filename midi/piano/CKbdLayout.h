#pragma once

#include "midi/piano/CKbdKey.h"

#include <QPointF>
#include <QRect>

#include <array>

// Geometry of the 37-key keyboard: three octaves from a C plus a final C, sized in the twips of
// the original screen layout (15 twips per logical pixel) and stretched in whole pixels per
// white key when the drawing area is wider than the nominal 600 pixels.
class CKbdLayout {
public:
    static constexpr int kKeys = 37;
    static constexpr int kWhiteKeys = 22;
    static constexpr int kTwipsPerPixel = 15;
    static constexpr int kUpperTwips = 1035;  // bottom of the upper part (black keys' zone)
    static constexpr int kHeightTwips = 1650; // bottom of the lower part
    static constexpr int kMarkYTwips = 1342;  // middle C's dot
    static constexpr int kMarkRadiusTwips = 32;
    static constexpr int kNominalWidth = 600;
    static constexpr int kBlackWidth = 13;
    static constexpr int kGap = 2; // from one key's right edge to the next key's left edge

    using Keys = std::array<CKbdKey, kKeys>;

    static constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }
    // Last row of the upper part (hit test and white upper rectangles end here).
    static constexpr int UpperBottom() { return pixels(kUpperTwips); }
    // Last row of the lower part; the picture is one row taller.
    static constexpr int LowerBottom() { return pixels(kHeightTwips); }
    static constexpr int Height() { return LowerBottom() + 1; }

    // Extra pixels each white key gets, and where the first key starts, for an area width.
    static int ExtraWidth(int width);
    static int Start(int width);

    // Key index 0 is the lowest C; the pattern repeats every 12 keys.
    static bool IsBlack(int index);
    // Fills the edges of every key for a drawing area width; MIDI values and marks are kept.
    static void Place(Keys& keys, int width);

    // Filled areas, inclusive of both edges: black uppers stop one row above the boundary,
    // white lowers start one row below it.
    static QRect UpperRect(const CKbdKey& key);
    static QRect LowerRect(const CKbdKey& key); // empty for black keys
    static QPointF MarkCenter(const CKbdKey& key);
    static double MarkRadius() { return double(kMarkRadiusTwips) / kTwipsPerPixel; }
};
