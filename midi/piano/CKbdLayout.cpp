#include "midi/piano/CKbdLayout.h"

namespace {

// Widths in pixels of the upper and lower part of each white letter, C to B, before stretching.
constexpr int kUpperWidth[7] = {16, 15, 15, 17, 12, 13, 14};
constexpr int kLowerWidth[7] = {26, 25, 25, 26, 25, 26, 24};
constexpr int kFinalCWidth = 24;
// Pitch class of a white key -> its letter 0..6; -1 for black keys.
constexpr int kLetter[12] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};

} // namespace

int CKbdLayout::ExtraWidth(int width)
{
    return width > kNominalWidth ? (width - kNominalWidth) / kWhiteKeys : 0;
}

int CKbdLayout::Start(int width)
{
    return width > kNominalWidth ? (width - kNominalWidth) % kWhiteKeys / 2 : 1;
}

bool CKbdLayout::IsBlack(int index)
{
    return kLetter[index % 12] < 0;
}

void CKbdLayout::Place(Keys& keys, int width)
{
    const int w = ExtraWidth(width);
    int upperLeft = Start(width);
    int lowerLeft = upperLeft;
    for (int i = 0; i < kKeys; ++i) {
        CKbdKey& key = keys[i];
        key.upperLeft = upperLeft;
        const int letter = kLetter[i % 12];
        if (letter < 0) {
            key.upperRight = upperLeft + kBlackWidth;
            key.lowerLeft = key.lowerRight = -1;
        } else {
            const bool finalC = i == kKeys - 1;
            key.upperRight = upperLeft + (finalC ? kFinalCWidth : kUpperWidth[letter]) + w;
            key.lowerLeft = lowerLeft;
            key.lowerRight = lowerLeft + (finalC ? kFinalCWidth : kLowerWidth[letter]) + w;
            lowerLeft = key.lowerRight + kGap;
        }
        upperLeft = key.upperRight + kGap;
    }
}

QRect CKbdLayout::UpperRect(const CKbdKey& key)
{
    const int bottom = key.isBlack() ? UpperBottom() - 1 : UpperBottom();
    return QRect(QPoint(key.upperLeft, 0), QPoint(key.upperRight, bottom));
}

QRect CKbdLayout::LowerRect(const CKbdKey& key)
{
    if (key.isBlack())
        return QRect();
    return QRect(QPoint(key.lowerLeft, UpperBottom() + 1), QPoint(key.lowerRight, LowerBottom()));
}

QPointF CKbdLayout::MarkCenter(const CKbdKey& key)
{
    // Pixel (x, y) covers [x, x + 1), so an inclusive span's middle is (left + right + 1) / 2.
    return QPointF((key.lowerLeft + key.lowerRight + 1) / 2.0,
                   double(kMarkYTwips) / kTwipsPerPixel + 0.5);
}
