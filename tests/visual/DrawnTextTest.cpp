// Texts judged by the pixels that reach the screen, with no reference picture: a caption designed
// bold has the ink of a bold face, every caption lies whole inside its control, and the "%" signs
// stand on the line of their fields' text.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CaptionInk.h"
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

// The ink of a text drawn whole in a font, in the given colours, away from any edge: what the
// same text has on the screen when nothing of it is cut.
double InkOfText(const std::string& text, const LOGFONTW& face, std::uint32_t textColor, std::uint32_t background) {
    FontHandle font(CreateFontIndirectW(&face));
    Picture drawn = DrawnOffScreen(text, font.Get(), textColor, background);
    Picture plain = drawn;
    std::fill(plain.Pixels.begin(), plain.Pixels.end(), background);
    return InkBetween(drawn, plain, textColor);
}

struct CaptionInk {
    double Inside = 0;             // ink inside the control
    std::uint32_t Background = 0;  // the control's colour at its centre without the caption
    int OutsidePixels = 0;         // pixels changed by the caption round the control
};

// The caption's ink on the screen: the control shown with and without its caption.
CaptionInk MeasureOnScreen(const Caption& caption) {
    constexpr int kRing = CaptionPictures::Ring;
    const CaptionPictures pictures = CaptureCaption(caption);
    const Picture& withText = pictures.WithText;
    const Picture& without = pictures.Without;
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
