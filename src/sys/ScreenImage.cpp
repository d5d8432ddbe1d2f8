/*
 * Copies the desktop into a memory bitmap once, then answers painting, colour reading and
 * magnifying from that copy without touching the screen again. Take must succeed first; until then
 * painting gives black, colour reads give 0xFFFFFFFF and stretching draws nothing. Callers pass
 * screen points, and each method subtracts the corner of m_area to reach image coordinates. Colour
 * reads go straight to the bitmap's memory, while painting and stretching go through its DC.
 */
#include "sys/ScreenImage.h"

#include <string>

#include "core/Error.h"
#include "win/Dib.h"
#include "win/Handles.h"

namespace {
constexpr int kLargestSquare = 100;  // 2 * (50 div 1)

}  // namespace

// A 32-bit top-down DIB section, all black at first, selected into a memory DC of its own.
struct TScreenImage::Surface {
    // Bits must stay declared before Bitmap: members are initialised in declaration order, so its
    // null default would otherwise wipe the pointer CreateTopDownDib stores. Destruction runs in
    // reverse, ending the selection before the DC and bitmap go.
    Surface(HDC screen, int width, int height)
        : Bitmap(CreateTopDownDib(screen, width, height, &Bits)), Dc(screen), Selection(Dc.Get(), Bitmap.Get()) {}
    bool Valid() const { return Bits && Bitmap && Dc.Get(); }

    void* Bits = nullptr;
    BitmapHandle Bitmap;
    MemoryDC Dc;
    SelectedObject Selection;
};

// Defined here, where Surface is complete, because unique_ptr needs the full type to delete it.
TScreenImage::TScreenImage() = default;
TScreenImage::~TScreenImage() = default;

void TScreenImage::Take(const TScreenRect& desktop, const std::vector<TScreenRect>& monitors) {
    Release();
    auto fail = [&](const char* what) {
        Release();
        return EError(std::string("Cannot copy the screen for picking: ") + what + " (" +
                      std::to_string(desktop.Width()) + " x " + std::to_string(desktop.Height()) + " pixels)");
    };
    if (desktop.Empty()) throw fail("no screen area");
    WindowDC screen(nullptr);
    if (!screen.Get()) throw fail("no access to the screen");
    m_image = std::make_unique<Surface>(screen.Get(), desktop.Width(), desktop.Height());
    m_square = std::make_unique<Surface>(screen.Get(), kLargestSquare, kLargestSquare);
    if (!m_image->Valid() || !m_square->Valid()) throw fail("not enough memory for the image");
    // Monitor by monitor, so what lies between monitors of different sizes stays black.
    std::vector<TScreenRect> areas = MonitorAreasInImage(monitors, desktop);
    for (size_t i = 0; i < areas.size(); ++i) {
        const TScreenRect& area = areas[i];
        // areas and monitors are paired by index: the same i gives the place in the image and the
        // place on the screen. CAPTUREBLT brings layered windows into the copy.
        if (!BitBlt(m_image->Dc.Get(), area.Left, area.Top, area.Width(), area.Height(), screen.Get(), monitors[i].Left,
                    monitors[i].Top, SRCCOPY | CAPTUREBLT)) {
            throw fail("the screen did not let itself be read");
        }
    }
    // GDI may batch its drawing, so it is flushed before Pixel and SampleColor read the memory
    // directly.
    GdiFlush();
    m_area = desktop;
}

void TScreenImage::Release() {
    m_image.reset();
    m_square.reset();
    m_area = TScreenRect{};
}

void TScreenImage::PaintTo(HDC target, TScreenPoint origin, const RECT& client) const {
    if (!m_image) {
        FillRect(target, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        return;
    }
    BitBlt(target, m_area.Left - origin.X, m_area.Top - origin.Y, m_area.Width(), m_area.Height(), m_image->Dc.Get(), 0,
           0, SRCCOPY);
}

std::uint32_t TScreenImage::Pixel(TScreenPoint at) const {
    int x = at.X - m_area.Left, y = at.Y - m_area.Top;
    if (!m_image || x < 0 || y < 0 || x >= m_area.Width() || y >= m_area.Height()) return 0xFFFFFFFF;
    const auto* pixels = static_cast<const std::uint32_t*>(m_image->Bits);
    // Rows run top-down without padding. With m_area.Left -1920, Top 0 and a width of 1920, the
    // point (-1910, 2) becomes x 10, y 2 and index 3850. The result's top byte is always 0, so
    // white, 0x00FFFFFF, cannot be mistaken for the outside value.
    std::uint32_t bgra = pixels[static_cast<size_t>(y) * static_cast<size_t>(m_area.Width()) + static_cast<size_t>(x)];
    // DIB pixels are 0xAARRGGBB; colour values are 0x00BBGGRR.
    return ((bgra & 0xFF) << 16) | (bgra & 0xFF00) | ((bgra >> 16) & 0xFF);
}

std::uint32_t TScreenImage::SampleColor(TScreenPoint at, TSampleSize size) const {
    if (size == TSampleSize::Pixel) return Pixel(at);
    if (!m_image) return 0xFFFFFFFF;
    const auto width = static_cast<size_t>(m_area.Width());
    const TPixelRows rows{static_cast<const std::uint32_t*>(m_image->Bits), m_area.Width(), m_area.Height(), width};
    std::uint32_t mean = AverageSquare(rows, at.X - m_area.Left, at.Y - m_area.Top, SampleSide(size));
    // The outside value must return before the swap, which would turn it into 0x00FFFFFF, plain
    // white.
    if (mean == 0xFFFFFFFF) return mean;
    // The mean keeps the DIB's channel order, 0x00RRGGBB; colour values are 0x00BBGGRR.
    return ((mean & 0xFF) << 16) | (mean & 0xFF00) | ((mean >> 16) & 0xFF);
}

void TScreenImage::StretchSquare(TScreenPoint centre, int half, HDC target, int width, int height) const {
    int side = 2 * half;
    // A half of 50 just fits m_square; 51 gives a side of 102 and leaves target untouched.
    if (!m_image || side <= 0 || side > kLargestSquare) return;
    TScreenPoint inImage{centre.X - m_area.Left, centre.Y - m_area.Top};
    TSquareCopy copy = ClipSquareToImage(inImage, half, m_area.Width(), m_area.Height());
    HDC source = m_image->Dc.Get();
    int sourceLeft = copy.Source.Left, sourceTop = copy.Source.Top;
    if (copy.Source.Width() != side || copy.Source.Height() != side) {
        // Past an edge: the part inside the image goes to its place in a black square first.
        RECT square{0, 0, side, side};
        FillRect(m_square->Dc.Get(), &square, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        if (!copy.Source.Empty()) {
            BitBlt(m_square->Dc.Get(), copy.Destination.X, copy.Destination.Y, copy.Source.Width(),
                   copy.Source.Height(), source, copy.Source.Left, copy.Source.Top, SRCCOPY);
        }
        source = m_square->Dc.Get();
        // m_square now holds the whole square from its own corner, so the stretch below takes side
        // x side pixels in both cases and keeps its scale.
        sourceLeft = sourceTop = 0;
    }
    // COLORONCOLOR repeats or drops pixels without blending, so enlarged pixels keep their exact
    // colours. The caller's mode is put back afterwards.
    int oldMode = SetStretchBltMode(target, COLORONCOLOR);
    StretchBlt(target, 0, 0, width, height, source, sourceLeft, sourceTop, side, side, SRCCOPY);
    SetStretchBltMode(target, oldMode);
}
