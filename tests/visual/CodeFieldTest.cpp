// The code fields judged by their drawn pixels: every field shows the widest and the narrowest
// code of its format whole, in letters of one size standing on one middle line, so the letters
// hold still while the pointer moves from colour to colour.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CaptionInk.h"
#include "VisualTest.h"
#include "forms/tcrMain.h"
#include "win/Handles.h"

namespace visual {
namespace {

// The widest or the narrowest text of a code field's format: each position the widest (or
// narrowest) character it can take, measured in the font the field draws with.
std::string ExtremeCode(TCodeFormat format, HFONT font, bool widest) {
    WindowDC screen(nullptr);
    SelectedObject selected(screen.Get(), font);
    auto width = [&](const std::string& text) {
        SIZE size{};
        GetTextExtentPoint32A(screen.Get(), text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    };
    auto better = [&](const std::string& candidate, const std::string& best) {
        return widest ? width(candidate) > width(best) : width(candidate) < width(best);
    };
    auto extremeNumber = [&](int last) {
        std::string best = "0";
        for (int value = 0; value <= last; ++value) {
            std::string text = std::to_string(value);
            if (better(text, best)) best = text;
        }
        return best;
    };
    switch (format) {
        case TCodeFormat::R:
        case TCodeFormat::G:
        case TCodeFormat::B:
            return extremeNumber(255);
        case TCodeFormat::H:
        case TCodeFormat::S:
        case TCodeFormat::L:
            return extremeNumber(100);
        default:
            break;
    }
    std::string digit = "0";
    for (char candidate : std::string("0123456789ABCDEF")) {
        if (better(std::string(1, candidate), digit)) digit = std::string(1, candidate);
    }
    std::string six;
    for (int i = 0; i < 6; ++i) six += digit;
    switch (format) {
        case TCodeFormat::HTML:
            return "#" + six;
        case TCodeFormat::DELPHI:
            return "$00" + six;
        case TCodeFormat::VC:
            return "0x" + six;
        default:
            return "&H00" + six + "&";
    }
}

HFONT FieldFont(HWND field) { return reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)); }

// The rows of a field's client area that hold the text's ink (dark on the field's light ground).
struct InkRows {
    int First = -1, Last = -1, Height = 0;  // rows from the client's top
    double Middle() const { return (First + Last) / 2.0; }
};

InkRows InkRowsIn(const Picture& shown) {
    InkRows rows;
    rows.Height = shown.Height;
    for (int y = 0; y < shown.Height; ++y) {
        for (int x = 0; x < shown.Width; ++x) {
            std::uint32_t pixel = shown.At(x, y);
            if ((pixel & 0xFF) < 0xC0 && (pixel >> 8 & 0xFF) < 0xC0 && (pixel >> 16 & 0xFF) < 0xC0) {
                if (rows.First < 0) rows.First = y;
                rows.Last = y;
                break;
            }
        }
    }
    return rows;
}

InkRows InkRowsOf(HWND field) {
    RECT client;
    GetClientRect(field, &client);
    MapWindowPoints(field, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return InkRowsIn(CaptureScreen(client));
}

// The rows a text inks in a font, drawn off the screen: its letters' height in that font.
int LetterHeightIn(HFONT font, const std::string& text) {
    InkRows rows = InkRowsIn(DrawnOffScreen(text, font, 0x000000, 0xFFFFFF));
    return rows.Last - rows.First;
}

// The field shows `text` whole: not scrolled, its last character inside the room the margins
// leave, and no letter reaching the client's top or bottom row.
void ExpectShownWhole(TEdit& codeField, const std::string& text, const InkRows& rows) {
    HWND field = codeField.Handle();
    RECT client;
    GetClientRect(field, &client);
    DWORD margins = static_cast<DWORD>(SendMessageW(field, EM_GETMARGINS, 0, 0));
    LRESULT first = SendMessageW(field, EM_POSFROMCHAR, 0, 0);
    LRESULT last = SendMessageW(field, EM_POSFROMCHAR, text.size() - 1, 0);
    WindowDC screen(nullptr);
    SelectedObject font(screen.Get(), FieldFont(field));
    SIZE lastWidth{};
    GetTextExtentPoint32A(screen.Get(), text.c_str() + text.size() - 1, 1, &lastWidth);
    EXPECT_GE(static_cast<short>(LOWORD(first)), static_cast<int>(LOWORD(margins))) << "the text is scrolled";
    int end = static_cast<short>(LOWORD(last)) + lastWidth.cx;
    EXPECT_LE(end, client.right - static_cast<int>(HIWORD(margins))) << "the last character is cut off";
    ASSERT_GE(rows.First, 0) << "nothing drawn";
    EXPECT_GT(rows.First, 0) << "the text is cut at the top";
    EXPECT_LT(rows.Last, rows.Height - 1) << "the text is cut at the bottom";
}

TEST(CodeFieldTest, EveryCodeFieldShowsItsWidestAndNarrowestCodesWholeInLettersOfOneSize) {
    MovePointer(kRestingPoint);
    TMainForm form;
    form.Show();
    SetFocus(form.Handle());
    // The texts of the first row, in the designed face, give the middle line every field's text keeps.
    TEdit& reference = form.CodeRow(TCodeFormat::R).Field;
    reference.SetText("255");
    PumpUntilPainted();
    const double designedMiddle = InkRowsOf(reference.Handle()).Middle();
    for (TCodeRow& row : form.CodeRows) {
        TEdit& field = row.Field;
        // Widest, narrowest and widest again: a field that changed its letters for the narrow
        // code shows it by a second change.
        const std::string widest = ExtremeCode(row.Format, FieldFont(field.Handle()), true);
        const std::string narrowest = ExtremeCode(row.Format, FieldFont(field.Handle()), false);
        InkRows firstShown;
        HFONT firstFont = nullptr;
        for (const std::string& text : {widest, narrowest, widest}) {
            SCOPED_TRACE(field.Name() + " \"" + text + "\" at " + std::to_string(DisplayDpi()) + " DPI");
            field.SetText(text);
            PumpUntilPainted();
            InkRows rows = InkRowsOf(field.Handle());
            ExpectShownWhole(field, text, rows);
            if (firstShown.First < 0) {
                firstShown = rows;
                firstFont = FieldFont(field.Handle());
                EXPECT_LE(std::abs(rows.Middle() - designedMiddle), 1.0)
                    << "the text's middle lies at row " << rows.Middle() << ", the designed text's at "
                    << designedMiddle;
            } else {
                // The same letters as the first code's, whose round ones may reach a row further.
                EXPECT_EQ(rows.Last - rows.First, LetterHeightIn(firstFont, text))
                    << "the letters changed their size: rows " << rows.First << " to " << rows.Last
                    << ", the first code's rows " << firstShown.First << " to " << firstShown.Last;
            }
        }
    }
}

}  // namespace
}  // namespace visual
