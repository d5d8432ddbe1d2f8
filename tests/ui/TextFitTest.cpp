// The picker window's captions at the display's DPI fit their boxes in the fonts they are drawn
// in. What reaches the screen (bold ink, whole codes) is judged by the visual tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "UiTest.h"
#include "forms/tcrMain.h"
#include "ui/Application.h"
#include "ui/Handles.h"

namespace {

using namespace std::chrono_literals;

class PickerTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TMainForm>();
        form->Show();
        uitest::PumpUntil([] { return false; }, 50ms);
    }
    void TearDown() override { form.reset(); }

    // The extent of a text drawn in a font.
    static SIZE Extent(const std::string& text, HFONT font) {
        WindowDC screen(nullptr);
        SelectedObject selected(screen.Get(), font);
        RECT measured{0, 0, 0, 0};
        DrawTextA(screen.Get(), text.c_str(), static_cast<int>(text.size()), &measured, DT_CALCRECT | DT_NOPREFIX);
        return SIZE{measured.right, measured.bottom};
    }
    std::unique_ptr<TMainForm> form;
};

TEST_F(PickerTextTest, EveryCaptionFitsItsBox) {
    struct Case {
        const TControl* Control;
        std::string Text;
        HFONT Font;
        int Width, Height;  // the room the text has, in pixels
    };
    HFONT regular = Application.Font(TFontStyle{}, form->FormDpi());
    HFONT bold = Application.Font(TFontStyle{true, false}, form->FormDpi());
    std::vector<Case> cases;
    WindowDC screen(nullptr);
    for (TLabel* label : {&form->Label5, &form->Label9, &form->Label14}) {
        cases.push_back(
            {label, label->Caption(), label->DrawingFont(screen.Get()), label->PixelWidth(), label->PixelHeight()});
    }
    for (const TFlatButton* button : {&form->btnR, &form->btnHTML, &form->btnDELPHI, &form->btnVC, &form->btnVB}) {
        cases.push_back({button, button->Caption(), regular, button->PixelWidth(), button->PixelHeight()});
    }
    // Glyph buttons draw their caption inside the glyph's one-pixel outline.
    for (const TTransparentButton* button : {&form->btnStartStop, &form->btnCopy, &form->btnOpt, &form->btnAbout}) {
        cases.push_back({button, button->Caption(), bold, form->Scale(94 - 2), form->Scale(23 - 2)});
    }
    for (const Case& item : cases) {
        SCOPED_TRACE(item.Control->Name() + " \"" + item.Text + "\"");
        SIZE extent = Extent(item.Text, item.Font);
        EXPECT_LE(extent.cx, item.Width);
        EXPECT_LE(extent.cy, item.Height);
    }
    // At the designed DPI the labels keep the designed face.
    if (form->FormDpi() == 96) {
        EXPECT_EQ(form->Label9.DrawingFont(screen.Get()), regular);
    }
}

}  // namespace
