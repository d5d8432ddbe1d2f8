// Texts judged by the pixels that reach the screen, with no reference picture: a caption designed
// bold has the ink of a bold face, every caption lies whole inside its control, and every code
// field shows the widest code of its format whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VisualTest.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrAbout.h"
#include "forms/tcrMain.h"
#include "forms/tcrOpt.h"
#include "ui/Application.h"
#include "win/Dib.h"
#include "win/Handles.h"

namespace visual {
namespace {

// A control's rectangle on the screen.
RECT ScreenRectOf(const TControl& control) {
    RECT rect = control.BoundsRect();
    MapWindowPoints(control.Parent()->Handle(), nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The amount of ink by which two pictures of one rectangle differ, in pixels' worth: a pixel
// that changed all the way from the background to the text colour counts 1.
double InkBetween(const Picture& withText, const Picture& without, std::uint32_t textColor) {
    double ink = 0;
    for (size_t i = 0; i < withText.Pixels.size(); ++i) {
        double changed = 0, possible = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
            int shown = static_cast<int>(withText.Pixels[i] >> shift & 0xFF);
            int background = static_cast<int>(without.Pixels[i] >> shift & 0xFF);
            int text = static_cast<int>(textColor >> shift & 0xFF);
            changed += std::abs(shown - background);
            possible += std::abs(text - background);
        }
        if (possible > 0) ink += std::min(1.0, changed / possible);
    }
    return ink;
}

std::uint32_t ToPixel(COLORREF color) { return GetRValue(color) << 16 | GetGValue(color) << 8 | GetBValue(color); }
COLORREF ToColor(std::uint32_t pixel) { return RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF); }

// The ink of a text drawn whole in a font, in the given colours, away from any edge: what the
// same text has on the screen when nothing of it is cut.
double InkOfText(const std::string& text, const LOGFONTW& face, std::uint32_t textColor, std::uint32_t background) {
    constexpr int kSize = 600;
    FontHandle font(CreateFontIndirectW(&face));
    WindowDC screen(nullptr);
    MemoryDC memory(screen.Get());
    void* bits = nullptr;
    BitmapHandle bitmap(CreateTopDownDib(screen.Get(), kSize, kSize, &bits));
    SelectedObject selectedBitmap(memory.Get(), bitmap.Get());
    SelectedObject selectedFont(memory.Get(), font.Get());
    Picture plain;
    plain.Width = plain.Height = kSize;
    plain.Pixels.assign(static_cast<size_t>(kSize) * kSize, background);
    std::copy(plain.Pixels.begin(), plain.Pixels.end(), static_cast<std::uint32_t*>(bits));
    SetBkMode(memory.Get(), TRANSPARENT);
    SetTextColor(memory.Get(), ToColor(textColor));
    RECT area{20, 20, kSize, kSize};
    DrawTextA(memory.Get(), text.c_str(), static_cast<int>(text.size()), &area, DT_NOPREFIX);
    GdiFlush();
    Picture drawn = plain;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (size_t i = 0; i < drawn.Pixels.size(); ++i) drawn.Pixels[i] = pixels[i] & 0xFFFFFF;
    return InkBetween(drawn, plain, textColor);
}

// One caption of a window, and how to take it away and give it back.
struct Caption {
    TControl* Control;
    std::string Text;
    std::function<void(const std::string&)> Set;
    COLORREF Color;
    bool Bold;
};

Caption LabelCaption(TLabel& label) {
    label.AutoSize = false;  // the box keeps its size while the caption is away
    return {&label, label.Caption(), [&label](const std::string& text) { label.SetCaption(text); }, label.FontColor,
            label.Bold};
}
Caption ButtonCaption(TButtonControl& button, COLORREF color, bool bold) {
    return {&button, button.Caption(), [&button](const std::string& text) { button.SetCaption(text); }, color, bold};
}

template <typename Captioned>
Caption PlainCaption(Captioned& control) {
    return {&control, control.Caption(), [&control](const std::string& text) { control.SetCaption(text); },
            GetSysColor(COLOR_WINDOWTEXT), false};
}

struct CaptionInk {
    double Inside = 0;             // ink inside the control
    std::uint32_t Background = 0;  // the control's colour at its centre without the caption
    int OutsidePixels = 0;         // pixels changed by the caption round the control
};

// The caption's ink on the screen: the control shown with and without its caption.
CaptionInk MeasureOnScreen(const Caption& caption) {
    constexpr int kRing = 4;
    RECT inside = ScreenRectOf(*caption.Control);
    RECT around = inside;
    InflateRect(&around, kRing, kRing);
    PumpUntilPainted();
    Picture withText = CaptureScreen(around);
    caption.Set("");
    PumpUntilPainted();
    PumpUntil([&] { return CaptureScreen(around) != withText; });
    Picture without = CaptureScreen(around);
    caption.Set(caption.Text);
    PumpUntilPainted();
    PumpUntil([&] { return CaptureScreen(around) == withText; });

    CaptionInk ink;
    Picture insideWith, insideWithout;
    for (int y = 0; y < withText.Height; ++y) {
        for (int x = 0; x < withText.Width; ++x) {
            bool isInside = x >= kRing && y >= kRing && x < withText.Width - kRing && y < withText.Height - kRing;
            if (isInside) {
                insideWith.Pixels.push_back(withText.At(x, y));
                insideWithout.Pixels.push_back(without.At(x, y));
            } else if (withText.At(x, y) != without.At(x, y)) {
                ++ink.OutsidePixels;
            }
        }
    }
    ink.Inside = InkBetween(insideWith, insideWithout, ToPixel(caption.Color));
    ink.Background = without.At(without.Width / 2, without.Height / 2);
    return ink;
}

LOGFONTW FaceOf(HFONT font, bool bold) {
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    face.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return face;
}

class DrawnTextTest : public ::testing::Test {
protected:
    void SetUp() override { MovePointer(kRestingPoint); }

    // Every caption whole inside its control, and a bold one with clearly more ink than the
    // same text in the regular face of the same face and height.
    void ExpectCaptionsDrawnWhole(const std::vector<Caption>& captions) {
        for (const Caption& caption : captions) {
            SCOPED_TRACE(caption.Control->Name() + " \"" + caption.Text + "\" at " + std::to_string(DisplayDpi()) +
                         " DPI");
            CaptionInk ink = MeasureOnScreen(caption);
            EXPECT_EQ(ink.OutsidePixels, 0) << "the caption reaches outside its control";
            HFONT font = Application.Font(TFontStyle{caption.Bold, false}, caption.Control->Dpi());
            if (auto* label = dynamic_cast<TLabel*>(caption.Control)) {
                WindowDC screen(nullptr);
                font = label->DrawingFont(screen.Get());
            }
            double regular = InkOfText(caption.Text, FaceOf(font, false), ToPixel(caption.Color), ink.Background);
            if (caption.Bold) {
                EXPECT_GT(ink.Inside, regular * 1.25)
                    << "drawn with the ink of a regular face (" << ink.Inside << " against " << regular << ")";
            } else {
                // A regular caption cut by its box has less ink than the whole text.
                EXPECT_GT(ink.Inside, regular * 0.9) << "part of the caption is cut off";
            }
        }
    }
};

TEST_F(DrawnTextTest, ThePickersCaptionsAreWholeAndTheBoldOnesBold) {
    TMainForm form;
    form.Show();
    SetFocus(form.Handle());
    std::vector<Caption> captions{LabelCaption(form.lblTitle), LabelCaption(form.lblZoom),
                                  LabelCaption(form.lblColorName), LabelCaption(form.lblHPercent)};
    for (TCodeFormat format :
         {TCodeFormat::R, TCodeFormat::H, TCodeFormat::HTML, TCodeFormat::DELPHI, TCodeFormat::VC, TCodeFormat::VB})
        captions.push_back(ButtonCaption(form.CodeRow(format).Button, GetSysColor(COLOR_WINDOWTEXT), false));
    for (TTransparentButton* button : {&form.btnStartStop, &form.btnCopy, &form.btnOpt, &form.btnAbout})
        captions.push_back(ButtonCaption(*button, RGB(255, 255, 255), true));
    ExpectCaptionsDrawnWhole(captions);
}

TEST_F(DrawnTextTest, TheDialogsCaptionsAreWholeAndTheBoldOnesBold) {
    Options.AutoCopy = 1;  // every caption of the Options dialog enabled, in the text colour
    {
        TOptForm dialog;
        dialog.Show();
        SetFocus(dialog.Handle());
        ExpectCaptionsDrawnWhole({LabelCaption(dialog.lblTitle), LabelCaption(dialog.Label1),
                                  LabelCaption(dialog.Label2), PlainCaption(dialog.chkAutoCopy),
                                  PlainCaption(dialog.rdo0), PlainCaption(dialog.rdo1), PlainCaption(dialog.GroupBox1),
                                  ButtonCaption(dialog.btnOK, RGB(255, 255, 255), true),
                                  ButtonCaption(dialog.btnCancel, RGB(255, 255, 255), true)});
    }
    TAboutForm dialog;
    dialog.Show();
    SetFocus(dialog.Handle());
    ExpectCaptionsDrawnWhole({LabelCaption(dialog.lblTitle), LabelCaption(dialog.Label2), LabelCaption(dialog.Label4),
                              LabelCaption(dialog.lblWebSite), LabelCaption(dialog.lblEmail),
                              ButtonCaption(dialog.bOK, RGB(255, 255, 255), true)});
}

// The widest text a code field can hold: its format's characters, each position the widest
// character it can take, measured in the font the field draws with.
std::string WidestCode(size_t field, HFONT font) {
    WindowDC screen(nullptr);
    SelectedObject selected(screen.Get(), font);
    auto width = [&](const std::string& text) {
        SIZE size{};
        GetTextExtentPoint32A(screen.Get(), text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    };
    auto widest = [&](int last) {
        std::string best = "0";
        for (int value = 0; value <= last; ++value) {
            std::string text = std::to_string(value);
            if (width(text) > width(best)) best = text;
        }
        return best;
    };
    if (field < 3) return widest(255);
    if (field < 6) return widest(100);
    char digit = '0';
    for (char candidate : std::string("0123456789ABCDEF")) {
        if (width(std::string(1, candidate)) > width(std::string(1, digit))) digit = candidate;
    }
    std::string six(6, digit);
    switch (field) {
        case 6:
            return "#" + six;
        case 7:
            return "$00" + six;
        case 8:
            return "0x" + six;
        default:
            return "&H00" + six + "&";
    }
}

TEST_F(DrawnTextTest, EveryCodeFieldShowsTheWidestCodeOfItsFormatWhole) {
    TMainForm form;
    form.Show();
    SetFocus(form.Handle());
    for (size_t i = 0; i < form.CodeRows.size(); ++i) {
        TEdit& codeField = form.CodeRows[i].Field;
        HWND field = codeField.Handle();
        std::string text = WidestCode(i, reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
        SCOPED_TRACE(codeField.Name() + " \"" + text + "\" at " + std::to_string(DisplayDpi()) + " DPI");
        codeField.SetText(text);
        PumpUntilPainted();
        RECT client;
        GetClientRect(field, &client);
        DWORD margins = static_cast<DWORD>(SendMessageW(field, EM_GETMARGINS, 0, 0));
        // Where the field itself puts the first and the last character, in the font it now uses.
        LRESULT first = SendMessageW(field, EM_POSFROMCHAR, 0, 0);
        LRESULT last = SendMessageW(field, EM_POSFROMCHAR, text.size() - 1, 0);
        WindowDC screen(nullptr);
        SelectedObject font(screen.Get(), reinterpret_cast<HFONT>(SendMessageW(field, WM_GETFONT, 0, 0)));
        SIZE lastWidth{};
        GetTextExtentPoint32A(screen.Get(), text.c_str() + text.size() - 1, 1, &lastWidth);
        EXPECT_GE(static_cast<short>(LOWORD(first)), static_cast<int>(LOWORD(margins))) << "the text is scrolled";
        int end = static_cast<short>(LOWORD(last)) + lastWidth.cx;
        EXPECT_LE(end, client.right - static_cast<int>(HIWORD(margins))) << "the last character is cut off";
        // A letter cut at the bottom leaves ink on the field's last row.
        RECT onScreen = client;
        MapWindowPoints(field, nullptr, reinterpret_cast<POINT*>(&onScreen), 2);
        onScreen.top = onScreen.bottom - 1;
        Picture lastRow = CaptureScreen(onScreen);
        bool inked = std::any_of(lastRow.Pixels.begin(), lastRow.Pixels.end(),
                                 [](std::uint32_t pixel) { return (pixel & 0xFF) < 0xC0; });
        EXPECT_FALSE(inked) << "the text is cut at the bottom";
    }
}

// The lowest screen row of a rectangle that holds ink darker than `threshold` in every channel.
int LowestInkRow(const RECT& rect, int threshold = 0x80) {
    Picture shown = CaptureScreen(rect);
    for (int y = shown.Height - 1; y >= 0; --y) {
        for (int x = 0; x < shown.Width; ++x) {
            std::uint32_t pixel = shown.At(x, y);
            if ((pixel & 0xFF) < threshold && (pixel >> 8 & 0xFF) < threshold && (pixel >> 16 & 0xFF) < threshold)
                return rect.top + y;
        }
    }
    return -1;
}

TEST_F(DrawnTextTest, PercentSignsStandOnTheLineOfTheirFieldsText) {
    TMainForm form;
    form.Show();
    SetFocus(form.Handle());
    form.ShowColor(0x0D77E6);
    PumpUntilPainted();
    const struct {
        TLabel* Sign;
        TEdit* Field;
    } rows[] = {{&form.lblHPercent, &form.CodeRow(TCodeFormat::H).Field},
                {&form.lblSPercent, &form.CodeRow(TCodeFormat::S).Field},
                {&form.lblLPercent, &form.CodeRow(TCodeFormat::L).Field}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Sign->Name() + " beside " + row.Field->Name() + " at " + std::to_string(DisplayDpi()) +
                     " DPI");
        RECT field{};
        GetWindowRect(row.Field->Handle(), &field);
        int signBaseline = LowestInkRow(ScreenRectOf(*row.Sign));
        int textBaseline = LowestInkRow(field);
        ASSERT_GE(signBaseline, 0);
        ASSERT_GE(textBaseline, 0);
        // The design sets the sign one pixel above the field's text at 96 DPI.
        EXPECT_LE(std::abs(signBaseline - textBaseline), 1 + static_cast<int>(DisplayDpi() / 96) - 1)
            << "the sign's letters end at row " << signBaseline << ", the field's at " << textBaseline;
    }
}

}  // namespace
}  // namespace visual
