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
    // Its state is left as the last paint left it: each paint restores what it changes, save the
    // origin, which SetOrigin moves only when it differs.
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
        return m_dc->Get();
    }
    void SetOrigin(POINT origin) {
        if (origin.x == m_origin.x && origin.y == m_origin.y) return;
        SetViewportOrgEx(m_dc->Get(), origin.x, origin.y, nullptr);
        m_origin = origin;
    }
    void Return() { m_inUse = false; }

private:
    // Declared in the order they are made, so the selection ends before the bitmap and the DC.
    std::optional<MemoryDC> m_dc;
    BitmapHandle m_bitmap;
    std::optional<SelectedObject> m_selection;
    int m_width = 0, m_height = 0;
    POINT m_origin{0, 0};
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
    PaintArea(paint.Dc(), paint.Area(), true);
}

void TWinControl::PaintArea(HDC dc, const RECT& area, bool dcClipped) {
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
        // for the picking surface, would be a second image of the whole desktop). A paint
        // message's DC is already clipped to what needs painting.
        int saved = SaveDC(dc);
        if (!dcClipped) IntersectClipRect(dc, drawn.left, drawn.top, drawn.right, drawn.bottom);
        PaintSelf(dc, client);
        RestoreDC(dc, saved);
        return;
    }
    // What lies under a control that covers the whole area is never seen: drawing starts there.
    auto first = std::find_if(covered.rbegin(), covered.rend(), [&drawn](const TControl* control) {
        RECT bounds = control->BoundsRect(), common;
        return control->Opaque() && IntersectRect(&common, &bounds, &drawn) && EqualRect(&common, &drawn);
    });
    bool fromBackground = first == covered.rend();
    auto begin = fromBackground ? covered.begin() : std::prev(first.base());
    // Clipped to the area only when something drawn may reach past it. The magnifier and its
    // cross-hair, drawn at every pointer move, need no clipping at all.
    bool clipped = fromBackground || std::any_of(begin, covered.end(), [&drawn](const TControl* control) {
                       RECT bounds = control->BoundsRect(), common;
                       return !control->PaintsWithinBounds() || !IntersectRect(&common, &bounds, &drawn) ||
                              !EqualRect(&common, &bounds);
                   });

    // Drawn off-screen first, so overlapping windowless controls never flicker; the buffer's
    // corner is moved to the area's corner.
    int width = drawn.right - drawn.left, height = drawn.bottom - drawn.top;
    POINT origin{-drawn.left, -drawn.top};
    PaintBuffer& shared = SharedPaintBuffer();
    HDC buffer = shared.Acquire(width, height);
    std::optional<MemoryDC> ownBuffer;
    BitmapHandle ownBitmap;
    std::optional<SelectedObject> ownSelection;
    if (buffer) {
        shared.SetOrigin(origin);
    } else {
        ownBuffer.emplace(dc);
        ownBitmap.Reset(CreateCompatibleBitmap(dc, width, height));
        ownSelection.emplace(ownBuffer->Get(), ownBitmap.Get());
        buffer = ownBuffer->Get();
        SetViewportOrgEx(buffer, origin.x, origin.y, nullptr);
    }
    if (clipped) IntersectClipRect(buffer, drawn.left, drawn.top, drawn.right, drawn.bottom);
    if (fromBackground) {
        int saved = SaveDC(buffer);
        PaintSelf(buffer, client);
        RestoreDC(buffer, saved);
    }
    for (auto it = begin; it != covered.end(); ++it) {
        TControl* control = *it;
        RECT bounds = control->BoundsRect();
        if (control->PaintsWithinBounds()) {
            control->Paint(buffer, bounds);
            continue;
        }
        int saved = SaveDC(buffer);
        IntersectClipRect(buffer, bounds.left, bounds.top, bounds.right, bounds.bottom);
        control->Paint(buffer, bounds);
        RestoreDC(buffer, saved);
    }
    if (clipped) SelectClipRgn(buffer, nullptr);
    BitBlt(dc, drawn.left, drawn.top, width, height, buffer, drawn.left, drawn.top, SRCCOPY);
    if (!ownBuffer) shared.Return();
}

void TWinControl::PaintNow(const RECT& area, bool invalidated) {
    if (!m_handle || !IsWindowVisible(m_handle)) return;
    {
        WindowDC dc(m_handle);
        if (!dc.Get()) return;
        PaintArea(dc.Get(), area, false);
    }
    if (invalidated) ValidateRect(m_handle, &area);
}
