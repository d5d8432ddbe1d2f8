/*
 * Checks the arithmetic between the virtual screen, whose corner may be negative, and a window or
 * image laid over it, whose corner is (0, 0). A shared table of monitor layouts drives three of
 * the tests: each takes the spanning rectangle from VirtualScreenRect, and two of them pass it on
 * to the functions that shift points and monitor rectangles by its corner. The last test has its
 * own table and cuts a square around a point to the bounds of an image. The loops share their
 * assertions, so SCOPED_TRACE adds the layout or case name to a failure.
 */
#include "core/DesktopGeometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// GoogleTest finds this printer by argument-dependent lookup, so it stands outside the unnamed
// namespace below. Without it a failed comparison would show raw bytes.
std::ostream& operator<<(std::ostream& out, const TScreenRect& rect) {
    return out << "(" << rect.Left << ", " << rect.Top << ")-(" << rect.Right << ", " << rect.Bottom << ")";
}
std::ostream& operator<<(std::ostream& out, const TScreenPoint& point) {
    return out << "(" << point.X << ", " << point.Y << ")";
}

namespace {

// Monitor layouts as the system reports them, the primary monitor (origin 0, 0) first; a window
// on the last monitor, where its panel must land in the grown window, and a point of the
// virtual screen that no monitor shows (or none).
struct Layout {
    const char* Name;
    std::vector<TScreenRect> Monitors;
    TScreenRect VirtualScreen;
    // In virtual-screen coordinates, so negative when left of or above the primary monitor.
    TScreenPoint Window;
    // Window less the virtual screen's top-left corner. With the primary not leftmost: -438 -
    // (-1280) = 842 and 128 - 0 = 128.
    TScreenPoint PanelInSurface;
    // A separate flag is needed because an empty Gap reads as (0, 0), a real point on the primary
    // monitor.
    bool HasGap;
    TScreenPoint Gap;
};

const std::vector<Layout> kLayouts = {
    {"one monitor", {{0, 0, 1280, 1024}}, {0, 0, 1280, 1024}, {842, 128}, {842, 128}, false, {}},
    {"side by side",
     {{0, 0, 1920, 1080}, {1920, 0, 3840, 1080}},
     {0, 0, 3840, 1080},
     {2762, 128},
     {2762, 128},
     false,
     {}},
    {"stacked", {{0, 0, 1920, 1080}, {0, 1080, 1920, 2160}}, {0, 0, 1920, 2160}, {842, 1208}, {842, 1208}, false, {}},
    {"primary not leftmost",
     {{0, 0, 1920, 1080}, {-1280, 0, 0, 1024}},
     {-1280, 0, 1920, 1080},
     {-438, 128},
     {842, 128},
     true,
     {-640, 1050}},
    {"negative origin on both axes",
     {{0, 0, 1920, 1080}, {-1600, -900, 0, 0}},
     {-1600, -900, 1920, 1080},
     {-758, -772},
     {842, 128},
     true,
     {-100, 100}},
    {"different sizes and resolutions",
     {{0, 0, 3840, 2160}, {3840, 500, 5120, 1524}},
     {0, 0, 5120, 2160},
     {4682, 628},
     {4682, 628},
     true,
     {4000, 100}},
    {"three monitors, primary in the middle",
     {{0, 0, 2560, 1440}, {-1920, 360, 0, 1440}, {2560, -200, 3840, 824}},
     {-1920, -200, 3840, 1440},
     {2602, -72},
     {4522, 128},
     true,
     {-10, 100}},
};

// Right and Bottom are exclusive, so a shared edge belongs to one monitor: X = 1920 in the
// side-by-side layout is outside the first and inside the second.
bool Inside(TScreenPoint point, const TScreenRect& rect) {
    return point.X >= rect.Left && point.X < rect.Right && point.Y >= rect.Top && point.Y < rect.Bottom;
}

TEST(DesktopGeometry, TheVirtualScreenSpansEveryMonitor) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.Name);
        EXPECT_EQ(VirtualScreenRect(layout.Monitors), layout.VirtualScreen);
    }
    EXPECT_TRUE(VirtualScreenRect({}).Empty());
}

TEST(DesktopGeometry, ThePanelStaysOnItsMonitorAndTheWindowGoesBackThere) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.Name);
        TScreenRect surface = VirtualScreenRect(layout.Monitors);
        TScreenPoint panel = PanelPositionInSurface(layout.Window, surface);
        EXPECT_EQ(panel, layout.PanelInSurface);
        // The panel lies inside the grown window, which starts at the virtual screen's corner.
        EXPECT_TRUE(Inside(panel, TScreenRect{0, 0, surface.Width(), surface.Height()})) << panel;
        // The way back adds the corner again, 842 + (-1280) = -438, and must hit the exact pixel,
        // or the window would shift after growing and shrinking.
        EXPECT_EQ(NormalWindowPosition(panel, surface), layout.Window);
    }
}

TEST(DesktopGeometry, TheImageHoldsEveryMonitorAtItsPlaceAndLeavesGapsUncovered) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.Name);
        TScreenRect surface = VirtualScreenRect(layout.Monitors);
        std::vector<TScreenRect> areas = MonitorAreasInImage(layout.Monitors, surface);
        // Fatal on a mismatch, because the loops below use one index for both lists.
        ASSERT_EQ(areas.size(), layout.Monitors.size());
        for (size_t i = 0; i < areas.size(); ++i) {
            SCOPED_TRACE(i);
            // Monitors are moved, not scaled: (-1280, 0)-(0, 1024) becomes (0, 0)-(1280, 1024).
            EXPECT_EQ(areas[i].Width(), layout.Monitors[i].Width());
            EXPECT_EQ(areas[i].Height(), layout.Monitors[i].Height());
            EXPECT_GE(areas[i].Left, 0);
            EXPECT_GE(areas[i].Top, 0);
            EXPECT_LE(areas[i].Right, surface.Width());
            EXPECT_LE(areas[i].Bottom, surface.Height());
        }
        // The window's corner is the same pixel of the image as of the screen.
        TScreenPoint windowInImage = PanelPositionInSurface(layout.Window, surface);
        bool onSomeMonitor = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            if (Inside(windowInImage, areas[i])) {
                onSomeMonitor = true;
                // Area i must belong to monitor i, so a result in another order fails here even if
                // the sizes match.
                EXPECT_TRUE(Inside(layout.Window, layout.Monitors[i]));
            }
        }
        EXPECT_TRUE(onSomeMonitor);
        if (layout.HasGap) {
            // With the primary not leftmost, (-640, 1050) becomes (640, 1050): inside the image,
            // but below the left monitor's area, which ends at 1024.
            TScreenPoint gap = PanelPositionInSurface(layout.Gap, surface);
            EXPECT_TRUE(Inside(gap, TScreenRect{0, 0, surface.Width(), surface.Height()}));
            for (const TScreenRect& area : areas) EXPECT_FALSE(Inside(gap, area)) << area;
        }
    }
}

TEST(DesktopGeometry, TheSourceSquareIsClippedToTheImage) {
    // An image of 200 by 100 pixels.
    const struct {
        const char* Name;
        TScreenPoint Centre;
        // The square runs from Centre - Half up to, but not including, Centre + Half.
        int Half;
        TScreenRect Source;
        // How far the clipped part starts from the square's own corner. Centre 10 with Half 25
        // covers -15 to 35, so columns 0 to 35 are copied to 15. Clipping at the right or bottom
        // leaves it at 0.
        TScreenPoint Destination;
    } cases[] = {
        {"inside", {100, 50}, 50, {50, 0, 150, 100}, {0, 0}},
        {"small square inside", {10, 10}, 2, {8, 8, 12, 12}, {0, 0}},
        {"past the left edge", {10, 50}, 25, {0, 25, 35, 75}, {15, 0}},
        {"past the top-left corner", {3, 4}, 10, {0, 0, 13, 14}, {7, 6}},
        {"past the bottom-right corner", {195, 98}, 10, {185, 88, 200, 100}, {0, 0}},
        {"pointer on the last pixel", {199, 99}, 2, {197, 97, 200, 100}, {0, 0}},
        {"wholly outside on the left", {-60, 50}, 50, {}, {}},
        {"wholly outside below", {100, 150}, 50, {}, {}},
        {"touching the right edge from outside", {202, 50}, 2, {}, {}},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.Name);
        TSquareCopy copy = ClipSquareToImage(example.Centre, example.Half, 200, 100);
        EXPECT_EQ(copy.Source, example.Source);
        // An empty source copies nothing, so its destination is left unchecked.
        if (!example.Source.Empty()) {
            EXPECT_EQ(copy.Destination, example.Destination);
            // What is copied lies inside the square.
            EXPECT_LE(copy.Destination.X + copy.Source.Width(), 2 * example.Half);
            EXPECT_LE(copy.Destination.Y + copy.Source.Height(), 2 * example.Half);
        }
        EXPECT_EQ(copy.Source.Empty(), example.Source.Empty());
    }
}

}  // namespace
