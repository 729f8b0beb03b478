/*
 * Checks the pure placement functions without opening any window: the main window's default frame
 * and maximized flag for several screen sizes, and the points where a window goes below the
 * keyboard window or the toolbar.
 */
#include "app/WindowArrangement.h"

#include <gtest/gtest.h>

namespace {

struct PlaceCase {
    QSize screen;
    QRect frame;
    bool maximized;
};

// A 640 screen is too narrow for a 657-pixel window, so its corner falls off screen at -9 and the
// window is maximized instead. 641 pixels moves the left edge by one pixel and no longer
// maximizes.
TEST(Arrangement, MainWindowIsCentredAtItsDefaultSizeOrMaximizedOnA640Screen)
{
    // 9855 x 8070 twips are 657 x 538 pixels; corners are halves of the twips left over,
    // rounded down, then taken to pixels.
    const PlaceCase cases[] = {
        {{1024, 768}, {183, 115, 657, 538}, false},  {{800, 600}, {71, 31, 657, 538}, false},
        {{1920, 1080}, {631, 271, 657, 538}, false}, {{640, 480}, {-9, -29, 657, 538}, true},
        {{641, 480}, {-8, -29, 657, 538}, false},
    };
    for (const PlaceCase& c : cases) {
        const MainWindowPlace place = MainDefaultPlace(c.screen);
        // The streamed screen size names the failing case, since every case runs inside one loop.
        EXPECT_EQ(place.frame, c.frame) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(place.maximized, c.maximized) << c.screen.width();
    }
}

TEST(Arrangement, WindowsGoBelowTheKeyboardAndTheNavigatorBelowTheToolbar)
{
    // The point below keeps the left edge and adds the height to the top: 20 + 100 gives 120. A
    // 1-pixel window gives 1.
    EXPECT_EQ(BelowWindow(QRect(10, 20, 300, 100)), QPoint(10, 120));
    EXPECT_EQ(BelowWindow(QRect(0, 0, 50, 1)), QPoint(0, 1));
    // The navigator goes 22 pixels below the given point: 7 + 22 gives 29, and x stays 5.
    EXPECT_EQ(NavigatorPlace(QPoint(5, 7)), QPoint(5, 29));
}

} // namespace
