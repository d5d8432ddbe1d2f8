#pragma once
#include <windows.h>

#include <map>
#include <vector>

#include "core/DesktopGeometry.h"
#include "ui/Layer.h"

// The table of cursors that controls refer to by number, and the monitors of the desktop.
class TScreen {
public:
    HCURSOR Cursor(int number) const;
    void SetCursor(int number, HCURSOR cursor) { m_cursors[number] = cursor; }

    // Every monitor's rectangle in physical screen pixels, as the system reports them now.
    std::vector<TScreenRect> MonitorRects() const;
    // The virtual screen that spans every monitor.
    TScreenRect DesktopRect() const { return VirtualScreenRect(MonitorRects()); }

private:
    std::map<int, HCURSOR> m_cursors;  // shared resource cursors: never destroyed
};

extern TScreen Screen;
