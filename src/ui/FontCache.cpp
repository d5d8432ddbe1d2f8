#include "ui/FontCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/Dpi.h"
#include "ui/InkCanvas.h"

namespace {

constexpr char kSample[] = "Start Copy About";

// The design's bold ("MS Sans Serif" at 96 DPI) has vertical stems of 2 pixels in small letters
// 6 pixels high; a bold at another size keeps that proportion.
constexpr double kDesignedBoldStem = 2, kDesignedSmallLetters = 6;

// The width of a font's vertical stems (the ink across the middle of an "l") and the height of
// its small letters (the rows that an "x" inks).
struct LetterShape {
    int Stem = 0;
    int SmallLetters = 0;
};

LetterShape MeasureLetters(HFONT font) {
    constexpr int kWidth = 200, kHeight = 120, kTop = 4, kXLeft = kWidth / 2;
    LetterShape shape;
    TInkCanvas canvas(font, kWidth, kHeight);
    if (!canvas.Ready()) return shape;
    canvas.Draw(4, kTop, "l", 1);
    canvas.Draw(kXLeft + 4, kTop, "x", 1);
    auto ink = [&canvas](int x, int y) { return canvas.Ink(x, y); };
    int firstRow = -1, lastRow = -1;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = kXLeft; x < kWidth; ++x) {
            if (ink(x, y) <= 0x80) continue;
            if (firstRow < 0) firstRow = y;
            lastRow = y;
            break;
        }
    }
    if (firstRow < 0) return shape;
    shape.SmallLetters = lastRow - firstRow + 1;
    // Across the "l" in the middle of the small letters' rows; smoothed edges count by their ink.
    int across = 0;
    for (int x = 0; x < kXLeft; ++x) across += ink(x, (firstRow + lastRow) / 2);
    shape.Stem = (across + 0x7F) / 0xFF;
    return shape;
}

// The extra strikes a bold font needs to be as heavy for its size as the design's bold.
int OverstrikeFor(HFONT bold) {
    LetterShape shape = MeasureLetters(bold);
    auto wanted = static_cast<int>(std::lround(kDesignedBoldStem * shape.SmallLetters / kDesignedSmallLetters));
    return std::max(0, wanted - shape.Stem);
}

// Whether a face at a size draws its letters where its own measurements put them. Some faces
// carry hand-made bitmaps for small sizes whose letters are narrower than the widths the face
// reports: texts end short of their underline and of the boxes measured for them.
bool DrawsAsMeasured(const LOGFONTW& face) {
    LOGFONTW plain = face;
    plain.lfWeight = FW_NORMAL;
    plain.lfUnderline = FALSE;
    FontHandle font(CreateFontIndirectW(&plain));
    WindowDC screen(nullptr);
    SelectedObject selected(screen.Get(), font.Get());
    SIZE extent{};
    GetTextExtentPoint32A(screen.Get(), kSample, static_cast<int>(sizeof kSample - 1), &extent);
    constexpr int kTolerance = 3;  // a last letter's own margin, and smoothing
    return extent.cx - (InkBoxOf(font.Get(), kSample).Right + 1) <= kTolerance;
}

LONG RealizedHeight(HFONT font) {
    WindowDC screen(nullptr);
    SelectedObject selected(screen.Get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.Get(), &metrics);
    return metrics.tmHeight;
}

LONG RealizedHeight(const LOGFONTW& face) {
    FontHandle font(CreateFontIndirectW(&face));
    return RealizedHeight(font.Get());
}

}  // namespace

HFONT TFontCache::Font(const TFontStyle& style, UINT dpi) {
    for (const CachedFont& font : m_fonts) {
        if (font.Style.Bold == style.Bold && font.Style.Underline == style.Underline && font.Dpi == dpi) {
            return font.Handle.Get();
        }
    }
    LOGFONTW logFont{};
    logFont.lfWeight = style.Bold ? FW_BOLD : FW_NORMAL;
    logFont.lfUnderline = style.Underline;
    logFont.lfCharSet = DEFAULT_CHARSET;
    auto sameDpi =
        std::find_if(m_fonts.begin(), m_fonts.end(), [dpi](const CachedFont& font) { return font.Dpi == dpi; });
    if (sameDpi != m_fonts.end()) {
        // The face and size are chosen once for a DPI; the other styles take them over.
        LOGFONTW chosen{};
        GetObjectW(sameDpi->Handle.Get(), sizeof chosen, &chosen);
        logFont.lfHeight = chosen.lfHeight;
        lstrcpynW(logFont.lfFaceName, chosen.lfFaceName, LF_FACESIZE);
    } else if (dpi == kDesignDpi) {
        // The designed face: 11-pixel letters on a 13-pixel line.
        logFont.lfHeight = -11;
        lstrcpyW(logFont.lfFaceName, L"MS Sans Serif");
    } else {
        // "MS Sans Serif" is a bitmap face made for 96 DPI: at other sizes it has no bold and other
        // widths. A scalable face of the same look takes its place, sized so that the design's
        // texts fit their scaled boxes.
        // Where that face draws other letters than it measures at the size that fits, a larger
        // size of the bitmap face takes its place if it has one for the scaled line.
        logFont.lfHeight = FittedHeight(ScalableFace(), dpi);
        lstrcpynW(logFont.lfFaceName, ScalableFace(), LF_FACESIZE);
        LOGFONTW bitmapFace = logFont;
        bitmapFace.lfHeight = FittedHeight(L"MS Sans Serif", dpi);
        lstrcpyW(bitmapFace.lfFaceName, L"MS Sans Serif");
        if (!DrawsAsMeasured(logFont) && DrawsAsMeasured(bitmapFace) &&
            RealizedHeight(bitmapFace) >= ScaleDesigned(13, dpi)) {
            logFont = bitmapFace;
        }
    }
    FontHandle handle(CreateFontIndirectW(&logFont));
    int overstrike = style.Bold ? OverstrikeFor(handle.Get()) : 0;
    m_fonts.push_back(CachedFont{style, dpi, std::move(handle), overstrike});
    return m_fonts.back().Handle.Get();
}

int TFontCache::Overstrike(HFONT font) const {
    for (const CachedFont& cached : m_fonts) {
        if (cached.Handle.Get() == font) return cached.Overstrike;
    }
    return 0;
}

HFONT TFontCache::Smaller(HFONT font, LONG height) {
    for (const SmallerFont& cached : m_smaller) {
        if (cached.Base == font && cached.Height == height) return cached.Handle.Get();
    }
    LOGFONTW logFont{};
    GetObjectW(font, sizeof logFont, &logFont);
    logFont.lfHeight = height;
    FontHandle smaller(CreateFontIndirectW(&logFont));
    // A bitmap face answers a smaller height with its one size; the scalable face can shrink.
    if (RealizedHeight(smaller.Get()) >= RealizedHeight(font)) {
        lstrcpynW(logFont.lfFaceName, ScalableFace(), LF_FACESIZE);
        smaller.Reset(CreateFontIndirectW(&logFont));
    }
    m_smaller.push_back(SmallerFont{font, height, std::move(smaller)});
    return m_smaller.back().Handle.Get();
}

int TFontCache::TextWidth(HFONT font, const std::string& text) {
    if (!m_measuring) m_measuring = std::make_unique<MemoryDC>(nullptr);
    // The DC lives as long as the cache, and every font it measures too, so the font selected
    // last may stay selected.
    SelectObject(m_measuring->Get(), font);
    SIZE size{};
    GetTextExtentPoint32A(m_measuring->Get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

const wchar_t* TFontCache::ScalableFace() {
    // "Microsoft Sans Serif", the scalable form of "MS Sans Serif" with the same metrics, is on
    // every Windows; where it is missing (Wine), Tahoma.
    static const wchar_t* const face = FaceInstalled(L"Microsoft Sans Serif") ? L"Microsoft Sans Serif" : L"Tahoma";
    return face;
}

bool TFontCache::FaceInstalled(const wchar_t* face) {
    // Only the face itself counts, not another one the system would substitute for it.
    struct Search {
        const wchar_t* Face;
        bool Found;
    } search{face, false};
    WindowDC screen(nullptr);
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(wanted.lfFaceName, face, LF_FACESIZE);
    EnumFontFamiliesExW(
        screen.Get(), &wanted,
        [](const LOGFONTW* found, const TEXTMETRICW*, DWORD, LPARAM data) -> int {
            auto* search = reinterpret_cast<Search*>(data);
            search->Found = lstrcmpiW(found->lfFaceName, search->Face) == 0;
            return search->Found ? 0 : 1;
        },
        reinterpret_cast<LPARAM>(&search), 0);
    return search.Found;
}

void TFontCache::FitTo(std::string text, int designedWidth) {
    m_fitText = std::move(text);
    m_fitWidth = designedWidth;
}

LONG TFontCache::FittedHeight(const wchar_t* face, UINT dpi) const {
    // The face gets the largest letters that keep the fitted text within its scaled width and the
    // line within the scaled 13 pixels.
    const int fitWidth = ScaleDesigned(m_fitWidth, dpi);
    const int lineHeight = ScaleDesigned(13, dpi);
    WindowDC screen(nullptr);
    LONG height = -ScaleDesigned(11, dpi);
    for (; height < -1; ++height) {
        LOGFONTW logFont{};
        logFont.lfHeight = height;
        logFont.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(logFont.lfFaceName, face, LF_FACESIZE);
        FontHandle candidate(CreateFontIndirectW(&logFont));
        SelectedObject selected(screen.Get(), candidate.Get());
        SIZE size{};
        GetTextExtentPoint32A(screen.Get(), m_fitText.c_str(), static_cast<int>(m_fitText.size()), &size);
        TEXTMETRICW metrics{};
        GetTextMetricsW(screen.Get(), &metrics);
        if (size.cx <= fitWidth && metrics.tmHeight <= lineHeight) break;
    }
    return height;
}
