// Where a window goes on its screen: centred with its frame, and never with its title bar out of
// reach.
#include "platform/qt/window_manager.h"

#include <gtest/gtest.h>

using platform::CentredClientPlace;
using platform::FrameExtents;

TEST(CentredClientPlace, CentresTheFramedWindowAndKeepsItsTitleBarOnTheWorkArea) {
    struct PlaceCase {
        const char* What;
        QRect Screen;
        QRect WorkArea;
        QSize Client;
        FrameExtents Frame;
        QPoint Expected; // the client area's top-left corner
    };
    const QRect large(0, 0, 1280, 1024);
    const QRect small(0, 0, 1024, 600);
    const PlaceCase cases[] = {
        {"fits, no frame", large, large, {742, 600}, {}, {269, 212}},
        {"fits, framed: the frame is centred", large, large, {742, 600}, {2, 2, 24, 4}, {269, 222}},
        {"exactly as large as the screen", small, small, {1024, 600}, {}, {0, 0}},
        // 1024 x 600 under openbox: the frame's top would be 12 above the screen.
        {"too tall: the frame's top on the screen's top, still centred across",
         small,
         small,
         {742, 600},
         {1, 1, 20, 4},
         {141, 20}},
        {"too wide: the frame's left on the screen's left",
         QRect(0, 0, 700, 1024),
         QRect(0, 0, 700, 1024),
         {742, 600},
         {1, 1, 20, 4},
         {1, 220}},
        // QT_SCALE_FACTOR=2 on 1280 x 1024: a logical screen of 640 x 512 and frame widths of
        // half a logical pixel, which the client is rounded inwards from.
        {"too large both ways, scaled",
         QRect(0, 0, 640, 512),
         QRect(0, 0, 640, 512),
         {742, 600},
         {0.5, 0.5, 10, 2},
         {1, 10}},
        {"a second screen with a panel on top: centred across, below the panel",
         QRect(1280, 0, 1024, 768),
         QRect(1280, 30, 1024, 738),
         {800, 760},
         {},
         {1392, 30}},
        {"fits below a panel: centred as on the screen",
         large,
         QRect(0, 30, 1280, 994),
         {742, 600},
         {},
         {269, 212}},
    };
    for (const PlaceCase& c : cases) {
        EXPECT_EQ(CentredClientPlace(c.Screen, c.WorkArea, c.Client, c.Frame), c.Expected)
            << c.What;
    }
}
