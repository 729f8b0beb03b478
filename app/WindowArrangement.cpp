/*
 * Works out default window places from the screen size. The main window is centred in whole twips
 * and then converted to pixels; BelowWindow and NavigatorPlace are plain offsets from a given
 * frame or point.
 */
#include "app/WindowArrangement.h"

namespace {
int halfRoundedDown(int value)
{
    // Rounds toward minus infinity rather than toward zero: 5 gives 2, and -5 gives -3.
    return value >= 0 ? value / 2 : -((-value + 1) / 2);
}
} // namespace

MainWindowPlace MainDefaultPlace(const QSize& screenPixels)
{
    const int screenWidth = Twips::FromPixels(screenPixels.width());
    const int screenHeight = Twips::FromPixels(screenPixels.height());
    // Halves are dropped in whole twips before the move to pixels.
    const int left = halfRoundedDown(screenWidth - kMainDefaultWidthTwips);
    const int top = halfRoundedDown(screenHeight - kMainDefaultHeightTwips);
    MainWindowPlace place;
    place.frame =
        QRect(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(kMainDefaultWidthTwips),
              Twips::ToPixels(kMainDefaultHeightTwips));
    // Only a screen exactly this wide maximizes. Frame is still filled either way.
    place.maximized = screenWidth == kMaximizingScreenWidthTwips;
    return place;
}

QPoint BelowWindow(const QRect& keyboardFrame)
{
    return QPoint(keyboardFrame.x(), keyboardFrame.y() + keyboardFrame.height());
}

QPoint NavigatorPlace(const QPoint& toolbarTopLeftOnScreen)
{
    return toolbarTopLeftOnScreen + QPoint(0, kNavigatorDropPixels);
}
