// Painting of our own windows: everything a paint draws goes to an off-screen buffer first when
// windowless controls lie in the area, so overlapping controls never flicker.
#include "ui/WinControl.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "win/Handles.h"

namespace {
// The off-screen buffer that paints draw into, one for all windows of the thread and kept
// between paints: making a DC and a bitmap compatible with the display costs several round trips
// to the window server (under Wine), more than the drawing of a small area. It grows to the
// largest area drawn up to kKeptPixels; a larger area gets a buffer of its own for that paint.
class PaintBuffer {
public:
    static constexpr long long kKeptPixels = 512 * 512;

    // A DC holding a bitmap of at least width by height, or nullptr while the buffer is in use.
    HDC Acquire(int width, int height) {
        if (m_inUse || static_cast<long long>(width) * height > kKeptPixels) return nullptr;
        if (!m_dc) m_dc.emplace(nullptr);
        if (width > m_width || height > m_height) {
            m_selection.reset();
            m_width = std::max(width, m_width);
            m_height = std::max(height, m_height);
            WindowDC screen(nullptr);
            m_bitmap.Reset(CreateCompatibleBitmap(screen.Get(), m_width, m_height));
            m_selection.emplace(m_dc->Get(), m_bitmap.Get());
        }
        if (!m_dc->Get() || !m_bitmap) return nullptr;
        m_inUse = true;
        m_saved = SaveDC(m_dc->Get());
        return m_dc->Get();
    }
    void Return() {
        RestoreDC(m_dc->Get(), m_saved);
        m_inUse = false;
    }

private:
    // Declared in the order they are made, so the selection ends before the bitmap and the DC.
    std::optional<MemoryDC> m_dc;
    BitmapHandle m_bitmap;
    std::optional<SelectedObject> m_selection;
    int m_width = 0, m_height = 0;
    int m_saved = 0;
    bool m_inUse = false;
};

PaintBuffer& SharedPaintBuffer() {
    static PaintBuffer buffer;
    return buffer;
}
}  // namespace

void TWinControl::Invalidate() {
    if (Windowless) TControl::Invalidate();
    else if (m_handle) InvalidateRect(m_handle, nullptr, FALSE);
}

void TWinControl::InvalidateArea(RECT area) {
    HWND host = HostHandle();
    if (!host) return;
    POINT offset = HostOffset();
    OffsetRect(&area, offset.x, offset.y);
    InvalidateRect(host, &area, FALSE);
}

void TWinControl::Paint(HDC dc, const RECT& bounds) {
    // Only a windowless frame is drawn by its parent: its background and content, at its place.
    POINT origin;
    OffsetViewportOrgEx(dc, bounds.left, bounds.top, &origin);
    PaintSelf(dc, RECT{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top});
    SetViewportOrgEx(dc, origin.x, origin.y, nullptr);
}

void TWinControl::PaintBackground(HDC dc, const RECT& client) {
    BrushHandle brush(CreateSolidBrush(Color));
    FillRect(dc, &client, brush.Get());
}

void TWinControl::PaintSelf(HDC dc, const RECT& client) {
    PaintBackground(dc, client);
    PaintContent(dc, client);
}

void TWinControl::PaintWindow() {
    PaintScope paint(m_handle);
    PaintArea(paint.Dc(), paint.Area());
}

void TWinControl::PaintArea(HDC dc, const RECT& area) {
    RECT client;
    GetClientRect(m_handle, &client);
    RECT drawn;
    if (client.right <= 0 || client.bottom <= 0 || !IntersectRect(&drawn, &area, &client)) return;
    std::vector<TControl*> covered;
    for (TControl* control : m_controls) {
        if (control->IsWindowed() || !control->Visible()) continue;
        RECT bounds = control->BoundsRect();
        RECT visible;
        if (IntersectRect(&visible, &bounds, &drawn)) covered.push_back(control);
    }
    if (covered.empty()) {
        // The background alone cannot flicker: drawn straight, with no copy of the area (which,
        // for the picking surface, would be a second image of the whole desktop).
        int saved = SaveDC(dc);
        IntersectClipRect(dc, drawn.left, drawn.top, drawn.right, drawn.bottom);
        PaintSelf(dc, client);
        RestoreDC(dc, saved);
        return;
    }
    // Drawn off-screen first, so overlapping windowless controls never flicker; the buffer's
    // corner is moved to the area's corner.
    int width = drawn.right - drawn.left, height = drawn.bottom - drawn.top;
    PaintBuffer& shared = SharedPaintBuffer();
    HDC buffer = shared.Acquire(width, height);
    std::optional<MemoryDC> ownBuffer;
    BitmapHandle ownBitmap;
    std::optional<SelectedObject> ownSelection;
    if (!buffer) {
        ownBuffer.emplace(dc);
        ownBitmap.Reset(CreateCompatibleBitmap(dc, width, height));
        ownSelection.emplace(ownBuffer->Get(), ownBitmap.Get());
        buffer = ownBuffer->Get();
    }
    SetViewportOrgEx(buffer, -drawn.left, -drawn.top, nullptr);
    IntersectClipRect(buffer, drawn.left, drawn.top, drawn.right, drawn.bottom);
    // What lies under a control that covers the whole area is never seen: drawing starts there.
    auto first = std::find_if(covered.rbegin(), covered.rend(), [&drawn](const TControl* control) {
        RECT bounds = control->BoundsRect(), common;
        return control->Opaque() && IntersectRect(&common, &bounds, &drawn) && EqualRect(&common, &drawn);
    });
    if (first == covered.rend()) PaintSelf(buffer, client);
    for (auto it = first == covered.rend() ? covered.begin() : std::prev(first.base()); it != covered.end(); ++it) {
        TControl* control = *it;
        RECT bounds = control->BoundsRect();
        int saved = SaveDC(buffer);
        IntersectClipRect(buffer, bounds.left, bounds.top, bounds.right, bounds.bottom);
        control->Paint(buffer, bounds);
        RestoreDC(buffer, saved);
    }
    BitBlt(dc, drawn.left, drawn.top, width, height, buffer, drawn.left, drawn.top, SRCCOPY);
    if (!ownBuffer) shared.Return();
}

void TWinControl::PaintNow(const RECT& area, bool invalidated) {
    if (!m_handle || !IsWindowVisible(m_handle)) return;
    {
        WindowDC dc(m_handle);
        if (!dc.Get()) return;
        PaintArea(dc.Get(), area);
    }
    if (invalidated) ValidateRect(m_handle, &area);
}
