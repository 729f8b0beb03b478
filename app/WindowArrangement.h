#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Stored and default window places are in twips; the screen is taken at 15 twips a pixel.
namespace Twips {
constexpr int PerPixel = 15;
// Rounded down, also left of or above the screen's origin.
constexpr int ToPixels(int twips)
{
    return twips >= 0 ? twips / PerPixel : -((-twips + PerPixel - 1) / PerPixel);
}
constexpr int FromPixels(int pixels)
{
    return pixels * PerPixel;
}
} // namespace Twips

// The main window's default size in twips, and the one screen width that maximizes it instead.
constexpr int kMainDefaultWidthTwips = 9855;
constexpr int kMainDefaultHeightTwips = 8070;
constexpr int kMaximizingScreenWidthTwips = 9600;

// Where Arrange puts the main window on a screen of screenPixels: the frame rectangle in
// pixels, or maximized.
struct MainWindowPlace {
    QRect frame;
    bool maximized = false;
};
MainWindowPlace MainDefaultPlace(const QSize& screenPixels);

// A window's top left corner just under the keyboard window whose frame is keyboardFrame.
QPoint BelowWindow(const QRect& keyboardFrame);

// The navigator drops down this far below the toolbar's top.
constexpr int kNavigatorDropPixels = 22;
QPoint NavigatorPlace(const QPoint& toolbarTopLeftOnScreen);
