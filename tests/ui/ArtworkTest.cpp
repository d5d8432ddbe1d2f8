// The windows' pictures as they reach the screen: at 96, 144 and 192 DPI each one shows the
// drawing made for that DPI, not the 96-DPI picture enlarged pixel by pixel, and a window moved to
// another DPI shows the drawings of its new DPI. The suite runs these at 96 and at 144 DPI.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiTest.h"
#include "forms/tcrAbout.h"
#include "forms/tcrMain.h"
#include "ui/Dpi.h"
#include "win/Dib.h"
#include "win/Handles.h"

namespace {

using namespace std::chrono_literals;

constexpr TColor kClientColor = RGB(240, 240, 240);
constexpr TColor kTransparent = RGB(255, 0, 255);

struct Picture {
    int Width = 0, Height = 0;
    std::vector<TColor> Pixels;  // rows top to bottom
    TColor At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
};

// What `draw` paints on a width x height bitmap.
Picture Render(int width, int height, const std::function<void(HDC)>& draw) {
    Picture picture{width, height, {}};
    void* bits = nullptr;
    BitmapHandle bitmap(CreateTopDownDib(nullptr, width, height, &bits));
    if (!bitmap) return picture;
    MemoryDC dc(nullptr);
    {
        SelectedObject selected(dc.Get(), bitmap.Get());
        draw(dc.Get());
    }
    GdiFlush();
    const auto* bgra = static_cast<const DWORD*>(bits);
    for (int i = 0; i < width * height; ++i) {
        DWORD pixel = bgra[i];
        picture.Pixels.push_back(RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF));
    }
    return picture;
}

Picture FromScreen(const RECT& area) {
    return Render(area.right - area.left, area.bottom - area.top, [&](HDC dc) {
        WindowDC screen(nullptr);
        BitBlt(dc, 0, 0, area.right - area.left, area.bottom - area.top, screen.Get(), area.left, area.top, SRCCOPY);
    });
}

// A bitmap resource copied pixel by pixel onto width x height: its own size gives the drawing as
// it is, a larger one the drawing enlarged by repeating pixels.
Picture FromResource(const std::wstring& name, int width, int height) {
    BitmapHandle bitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap.Get(), sizeof info, &info)) return Picture{};
    if (width == 0) width = info.bmWidth, height = info.bmHeight;
    return Render(width, height, [&](HDC dc) {
        MemoryDC source(dc);
        SelectedObject selected(source.Get(), bitmap.Get());
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 0, 0, width, height, source.Get(), 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    });
}

// The resource drawn for `dpi`, or no name when the artwork has no drawing of its own for it.
std::wstring DrawingFor(const std::wstring& name, UINT dpi) {
    switch (dpi) {
        case 96:
            return name;
        case 144:
            return name + L"150";
        case 192:
            return name + L"200";
        default:
            return L"";
    }
}

// The program's icon loaded at `side` pixels, drawn on the panel's colour.
Picture IconOnPanel(int side) {
    IconHandle icon(static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, side, side, LR_DEFAULTCOLOR)));
    return Render(side, side, [&](HDC dc) {
        BrushHandle panel(CreateSolidBrush(kClientColor));
        RECT all{0, 0, side, side};
        FillRect(dc, &all, panel.Get());
        DrawIconEx(dc, 0, 0, icon.Get(), side, side, 0, nullptr, DI_NORMAL);
    });
}

// A picture enlarged to side x side by repeating pixels.
Picture Enlarged(const Picture& picture, int side) {
    Picture large{side, side, {}};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            large.Pixels.push_back(picture.At(x * picture.Width / side, y * picture.Height / side));
    return large;
}

// Compares every pixel with the same pixel of `picture`.
std::function<bool(int, int, TColor&)> SameAs(const Picture& picture) {
    return [&picture](int x, int y, TColor& colour) {
        colour = picture.At(x, y);
        return true;
    };
}

// A control's rectangle on the screen.
RECT OnScreen(const TControl& control) {
    RECT bounds = control.BoundsRect();
    MapWindowPoints(control.Parent()->Handle(), nullptr, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

// How many pixels of the screen at `origin` differ from what `expected` says for them; `expected`
// gives false for a pixel not to compare.
int DifferingOnScreen(POINT origin, int width, int height,
                      const std::function<bool(int x, int y, TColor& colour)>& expected) {
    Picture shown = FromScreen(RECT{origin.x, origin.y, origin.x + width, origin.y + height});
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            TColor colour = 0;
            if (expected(x, y, colour) && shown.At(x, y) != colour) ++differing;
        }
    }
    return differing;
}

// Waits until the screen shows `expected` (none differing) and says how many pixels differ.
int DifferingOnceDrawn(POINT origin, int width, int height,
                       const std::function<bool(int x, int y, TColor& colour)>& expected) {
    int differing = 0;
    uitest::PumpUntil([&] { return (differing = DifferingOnScreen(origin, width, height, expected)) == 0; });
    return differing;
}

// The title-bar images and the Start button's skin show the drawings for `dpi`.
void ExpectDrawingsFor(TMainForm& form, UINT dpi) {
    struct Image {
        const TControl* Control;
        const wchar_t* Name;
    };
    for (Image image :
         {Image{&form.imgExit, L"CLOSEIMAGE"}, Image{&form.imgHelp, L"HELPIMAGE"}, Image{&form.imgMin, L"MINIMAGE"}}) {
        SCOPED_TRACE(image.Control->Name() + " at " + std::to_string(dpi) + " DPI");
        Picture drawing = FromResource(DrawingFor(image.Name, dpi), 0, 0);
        ASSERT_GT(drawing.Width, 0) << "no drawing for this DPI";
        RECT area = OnScreen(*image.Control);
        // The control may round to a pixel less than the drawing; the drawing starts at its corner.
        int width = std::min<int>(area.right - area.left, drawing.Width);
        int height = std::min<int>(area.bottom - area.top, drawing.Height);
        EXPECT_EQ(DifferingOnceDrawn(POINT{area.left, area.top}, width, height, SameAs(drawing)), 0);
    }
    // The skin is centred on the button; its magenta shows the panel through. The caption lies
    // over its middle, so a fifth of it at either end is compared.
    SCOPED_TRACE("the Start button's skin at " + std::to_string(dpi) + " DPI");
    Picture skin = FromResource(DrawingFor(L"BUTTONGLYPH", dpi), 0, 0);
    ASSERT_GT(skin.Width, 0) << "no drawing for this DPI";
    RECT button = OnScreen(form.btnStartStop);
    POINT corner{button.left + (button.right - button.left - skin.Width) / 2,
                 button.top + (button.bottom - button.top - skin.Height) / 2};
    int end = skin.Width / 5;
    EXPECT_EQ(DifferingOnceDrawn(corner, skin.Width, skin.Height,
                                 [&](int x, int y, TColor& colour) {
                                     colour = skin.At(x, y) == kTransparent ? kClientColor : skin.At(x, y);
                                     return x < end || x >= skin.Width - end;
                                 }),
              0);
}

class ArtworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TMainForm>();
        form->Show();
    }
    void TearDown() override { form.reset(); }

    std::unique_ptr<TMainForm> form;
};

TEST_F(ArtworkTest, ThePicturesAreTheDrawingsForTheDisplaysDpiNotEnlargedPixels) {
    UINT dpi = form->FormDpi();
    if (DrawingFor(L"CLOSEIMAGE", dpi).empty()) GTEST_SKIP() << "no drawings for " << dpi << " DPI";
    ExpectDrawingsFor(*form, dpi);
    if (dpi == 96) return;
    // Whatever the drawings are, the close image is far from its 96-DPI picture enlarged.
    RECT area = OnScreen(form->imgExit);
    int side = form->Scale(19);
    Picture coarse = FromResource(L"CLOSEIMAGE", side, side);
    int size = std::min<int>(area.right - area.left, side);
    EXPECT_GT(DifferingOnScreen(POINT{area.left, area.top}, size, size, SameAs(coarse)), size * size / 3);

    // The About box's icon: the image made for the DPI, not the 32-pixel one enlarged.
    TAboutForm about;
    about.Show();
    RECT icon = OnScreen(about.imgIcon);
    int iconSide = about.Scale(32);
    Picture sharp = IconOnPanel(iconSide), enlarged = Enlarged(IconOnPanel(32), iconSide);
    EXPECT_EQ(DifferingOnceDrawn(POINT{icon.left, icon.top}, iconSide, iconSide, SameAs(sharp)), 0);
    EXPECT_GT(DifferingOnScreen(POINT{icon.left, icon.top}, iconSide, iconSide, SameAs(enlarged)),
              iconSide * iconSide / 10);
}

TEST_F(ArtworkTest, AWindowMovedToAnotherDpiShowsTheDrawingsForIt) {
    const UINT displayDpi = form->FormDpi();
    for (UINT next : {192u, 144u, 96u, displayDpi}) {
        RECT window{};
        GetWindowRect(form->Handle(), &window);
        RECT suggested{window.left, window.top, window.left + ScaleDesigned(128, next),
                       window.top + ScaleDesigned(493, next)};
        SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(next, next), reinterpret_cast<LPARAM>(&suggested));
        ASSERT_EQ(form->FormDpi(), next);
        if (!DrawingFor(L"CLOSEIMAGE", next).empty()) ExpectDrawingsFor(*form, next);
    }
}

}  // namespace
