/*
 * Converts between screen coordinates, whose origin may be negative, and image coordinates that
 * start at the virtual screen's corner. The rectangle from VirtualScreenRect is the shared offset:
 * subtracting its Left and Top goes into the image or surface, adding them goes back, so both
 * directions need the same rectangle.
 */
#include "core/DesktopGeometry.h"

#include <algorithm>

TScreenRect VirtualScreenRect(const std::vector<TScreenRect>& Monitors) {
    if (Monitors.empty()) return {};
    // Starts from a real monitor, since a zero rectangle would pull the point (0, 0) into the
    // union.
    TScreenRect spanned = Monitors.front();
    for (const TScreenRect& monitor : Monitors) {
        spanned.Left = std::min(spanned.Left, monitor.Left);
        spanned.Top = std::min(spanned.Top, monitor.Top);
        spanned.Right = std::max(spanned.Right, monitor.Right);
        spanned.Bottom = std::max(spanned.Bottom, monitor.Bottom);
    }
    return spanned;
}

std::vector<TScreenRect> MonitorAreasInImage(const std::vector<TScreenRect>& Monitors,
                                             const TScreenRect& VirtualScreen) {
    std::vector<TScreenRect> areas;
    for (const TScreenRect& monitor : Monitors) {
        areas.push_back(TScreenRect{monitor.Left - VirtualScreen.Left, monitor.Top - VirtualScreen.Top,
                                    monitor.Right - VirtualScreen.Left, monitor.Bottom - VirtualScreen.Top});
    }
    return areas;
}

TScreenPoint PanelPositionInSurface(TScreenPoint WindowPosition, const TScreenRect& VirtualScreen) {
    return TScreenPoint{WindowPosition.X - VirtualScreen.Left, WindowPosition.Y - VirtualScreen.Top};
}

TScreenPoint NormalWindowPosition(TScreenPoint PanelPosition, const TScreenRect& VirtualScreen) {
    return TScreenPoint{PanelPosition.X + VirtualScreen.Left, PanelPosition.Y + VirtualScreen.Top};
}

TSquareCopy ClipSquareToImage(TScreenPoint Centre, int Half, int Width, int Height) {
    // With Centre (2, 50), Half 5 and a 100 by 100 image, the square spans -3 to 7 across; Source
    // keeps 0 to 7 and Destination is (3, 0).
    TScreenRect square{Centre.X - Half, Centre.Y - Half, Centre.X + Half, Centre.Y + Half};
    TScreenRect inside{std::max(square.Left, 0), std::max(square.Top, 0), std::min(square.Right, Width),
                       std::min(square.Bottom, Height)};
    if (inside.Empty()) return {};
    return TSquareCopy{inside, TScreenPoint{inside.Left - square.Left, inside.Top - square.Top}};
}
