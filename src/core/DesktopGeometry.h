#pragma once

#include <vector>

// A rectangle in screen pixels, right and bottom exclusive.
struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool operator==(const TScreenRect&) const = default;
};

struct TScreenPoint {
    int X = 0;
    int Y = 0;

    bool operator==(const TScreenPoint&) const = default;
};

// The virtual screen: the smallest rectangle that holds every monitor. Its origin is negative
// when a monitor lies left of or above the primary one. Empty when there are no monitors.
TScreenRect VirtualScreenRect(const std::vector<TScreenRect>& Monitors);

// The monitors' areas in the still image of the virtual screen, whose corner is the virtual
// screen's origin. Only these are copied from the screen: gaps between monitors of different
// sizes stay black.
std::vector<TScreenRect> MonitorAreasInImage(const std::vector<TScreenRect>& Monitors,
                                             const TScreenRect& VirtualScreen);

// Where the picker panel goes inside the window grown over the virtual screen, so that it stays
// where the window was on the screen.
TScreenPoint PanelPositionInSurface(TScreenPoint WindowPosition, const TScreenRect& VirtualScreen);

// Where the window goes back to when picking ends: where its panel is on the screen.
TScreenPoint NormalWindowPosition(TScreenPoint PanelPosition, const TScreenRect& VirtualScreen);

// The part of the magnifier's source square that lies inside an image of Width by Height: the
// square is 2 * Half pixels wide, from Centre - Half to Centre + Half (exclusive), in image
// coordinates. Source is that part in the image (empty when none is inside), Destination its
// corner inside the square; the rest of the square shows black.
struct TSquareCopy {
    TScreenRect Source;
    TScreenPoint Destination;
};
TSquareCopy ClipSquareToImage(TScreenPoint Centre, int Half, int Width, int Height);
