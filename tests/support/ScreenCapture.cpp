/*
 * Copies the rectangle from the screen into a memory bitmap, then reads the pixels straight from
 * the bitmap's bits.
 */
#include "ScreenCapture.h"

#include "win/Dib.h"
#include "win/Handles.h"

namespace support {

std::vector<std::uint32_t> CaptureScreen(const RECT& area) {
    const int width = area.right - area.left, height = area.bottom - area.top;
    if (width <= 0 || height <= 0) return {};
    WindowDC screen(nullptr);
    MemoryDC memory(screen.Get());
    void* bits = nullptr;
    BitmapHandle bitmap(CreateTopDownDib(screen.Get(), width, height, &bits));
    if (!memory.Get() || !bitmap) return {};
    SelectedObject selected(memory.Get(), bitmap.Get());
    BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), area.left, area.top, SRCCOPY);
    // GDI may batch drawing calls; the copy must be finished before the bits are read directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> shown(pixels, pixels + static_cast<size_t>(width) * height);
    // Clears the unused top byte, so equal colours compare equal.
    for (std::uint32_t& pixel : shown) pixel &= 0xFFFFFF;
    return shown;
}

}  // namespace support
