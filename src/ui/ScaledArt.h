#pragma once
#include <windows.h>

#include <array>
#include <string>
#include <utility>

#include "ui/Layer.h"
#include "win/Handles.h"

// The artwork is drawn for three DPIs (resources/make_art.py): at its designed size for 96 and at
// 1.5 and 2 times it, with its geometry scaled, not its pixels. A bitmap resource NAME has the
// larger drawings as NAME150 and NAME200; an icon resource holds all three sizes.
constexpr std::array<UINT, 3> kArtDpis{96, 144, 192};

// How a picture reaches a DPI it was not drawn for.
enum class TArtStyle {
    // Shaded pictures: the next larger drawing, shrunk with HALFTONE, keeps its detail and stays
    // smooth, where an enlarged smaller one would repeat its pixels or blur.
    Smooth,
    // Flat rows and one-pixel lines (the title bar, the button skin): the next smaller drawing,
    // enlarged pixel by pixel, so that no line is lost or blurred; exactly as the program drew
    // these before there were larger drawings.
    Lines,
};

// Which of kArtDpis a picture of that style is drawn from at `dpi`.
size_t ArtIndexFor(UINT dpi, TArtStyle style);

// A bitmap resource drawn at the three scales; each drawing is loaded when first used.
class TScaledBitmap {
public:
    TScaledBitmap(std::wstring name, TArtStyle style) : m_name(std::move(name)), m_style(style) {}

    // The size of the drawing for 96 DPI, (0, 0) when the resource is missing.
    SIZE DesignedSize() { return Drawing(0).Size; }
    // Draws the picture for `dpi` over `target`, stretching only when the drawing's size differs.
    void Draw(HDC dc, const RECT& target, UINT dpi);
    // The same, leaving out the pixels of the colour `transparent`.
    void DrawTransparent(HDC dc, const RECT& target, UINT dpi, COLORREF transparent);
    // Hands over the drawing for 96 DPI, for a picture that is to be drawn on.
    BitmapHandle TakeDesigned();

private:
    struct TDrawing {
        BitmapHandle Bitmap;
        SIZE Size{0, 0};
        bool Loaded = false;
    };
    TDrawing& Drawing(size_t index);

    std::wstring m_name;
    TArtStyle m_style;
    std::array<TDrawing, kArtDpis.size()> m_drawings;
};

// An icon resource whose sizes are its designed size at the three scales.
class TScaledIcon {
public:
    TScaledIcon(std::wstring name, int designedSize) : m_name(std::move(name)), m_designedSize(designedSize) {}

    // Draws the icon's image for `dpi` over `target`; between the drawn DPIs the next larger image,
    // shrunk by the system.
    void Draw(HDC dc, const RECT& target, UINT dpi);

private:
    std::wstring m_name;
    int m_designedSize;
    std::array<IconHandle, kArtDpis.size()> m_icons;
};
