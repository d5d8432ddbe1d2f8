#pragma once
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/Layer.h"
#include "win/Handles.h"

struct TFontStyle {
    bool Bold = false;
    bool Underline = false;
};

// The program's fonts, made once for each style and DPI and kept for the whole run.
class TFontCache {
public:
    // At every DPI but the designed one, letters are sized so that `text`, which fills `designedWidth`
    // pixels at 96 DPI, fits its scaled width; the fonts of a DPI are sized once, at their first use.
    // Without it, only the scaled line height limits them.
    void FitTo(std::string text, int designedWidth);
    HFONT Font(const TFontStyle& style, UINT dpi);
    // How many more times a bold font of ours draws its texts, each one pixel right of the one
    // before, so that its stems are as wide for its letters' size as the design's bold: 0 for a
    // regular font and for a face whose own bold is heavy enough; for a face with no bold of its
    // own (a bitmap face at another size than the design's) or too light a bold, the pixels its
    // stems lack.
    int Overstrike(HFONT font) const;
    // The same face as `font`, with letters of the given height (negative, in pixels), or a
    // scalable face of the same look where `font`'s face has no smaller size.
    HFONT Smaller(HFONT font, LONG height);
    // The width of a single-line text in a font, measured in a DC kept for the purpose: a code
    // field measures every code it must fit when it chooses its face.
    int TextWidth(HFONT font, const std::string& text);

private:
    static bool FaceInstalled(const wchar_t* face);
    // The scalable face used wherever the designed bitmap face does not fit.
    static const wchar_t* ScalableFace();
    // The letter height (negative, in pixels) that fits a face to the design's text boxes at a DPI.
    LONG FittedHeight(const wchar_t* face, UINT dpi) const;

    struct CachedFont {
        TFontStyle Style;
        UINT Dpi;
        FontHandle Handle;
        int Overstrike;
    };
    std::string m_fitText;
    int m_fitWidth = 0;
    std::vector<CachedFont> m_fonts;
    struct SmallerFont {
        HFONT Base;
        LONG Height;
        FontHandle Handle;
    };
    std::vector<SmallerFont> m_smaller;
    std::unique_ptr<MemoryDC> m_measuring;
};
