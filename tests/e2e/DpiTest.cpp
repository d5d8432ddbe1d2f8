// The picker window at the display's DPI, whatever it is: scaled as designed, and picking still
// reads the exact physical pixel. The test suite runs it at 96 DPI and again at 144 DPI.
#include <string>
#include <vector>

#include "ArrowKeys.h"
#include "ExpectedCodes.h"
#include "Fixture.h"
#include "PatternWindow.h"
#include "Pictures.h"
#include "ScreenReader.h"

namespace e2e {
namespace {

class DpiTest : public TinctoraTest {
protected:
    void SetUp() override {
        // Physical pixels for this process too, as the program sees them.
        SetProcessDPIAware();
        HDC screen = GetDC(nullptr);
        dpi = GetDeviceCaps(screen, LOGPIXELSX);
        ReleaseDC(nullptr, screen);
    }

    int Scale(int designed) const { return MulDiv(designed, dpi, 96); }
    // A point designed in the client panel, which starts at (1, 21) of the window, on the screen.
    POINT PanelAt(POINT designed) const {
        POINT origin = app->ClientToScreenPoint(0, 0);
        return POINT{origin.x + Scale(1 + designed.x), origin.y + Scale(21 + designed.y)};
    }
    std::vector<std::string> Fields() const {
        std::vector<std::string> texts;
        for (const layout::Field& field : layout::kFields)
            texts.push_back(WindowText(app->ChildAt(PanelAt(field.Centre))));
        return texts;
    }
    bool PointerAt(POINT expected) const {
        POINT now{};
        GetCursorPos(&now);
        return now.x == expected.x && now.y == expected.y;
    }

    int dpi = 96;
};

TEST_F(DpiTest, ThePickerScalesAndPicksThePhysicalPixelUnderThePointer) {
    PatternWindow pattern(kPatternRect, LineColor);
    Launch();
    RECT window = app->WindowRect();
    EXPECT_EQ(window.right - window.left, Scale(128)) << "at " << dpi << " DPI";
    EXPECT_EQ(window.bottom - window.top, Scale(493)) << "at " << dpi << " DPI";
    // The black outline stays one physical pixel: the grey client area begins right inside it.
    POINT origin = app->ClientToScreenPoint(0, 0);
    int right = window.right - window.left - 1, row = Scale(400);
    EXPECT_TRUE(WaitUntil([&] {
        return ScreenPixel(POINT{origin.x, origin.y + row}) == 0 &&
               ScreenPixel(POINT{origin.x + 1, origin.y + row}) == RGB(240, 240, 240) &&
               ScreenPixel(POINT{origin.x + right, origin.y + row}) == 0 &&
               ScreenPixel(POINT{origin.x + right - 1, origin.y + row}) == RGB(240, 240, 240);
    })) << "the outline is not one pixel wide";

    Click(PanelAt(layout::kStartStop));
    ASSERT_TRUE(WaitUntil([&] { return Picking(); })) << "Start did not enter picking mode";
    POINT corner{kPatternRect.left + 1, kPatternRect.top + 1};
    ASSERT_TRUE(WaitUntil([&] { return WindowFromPoint(corner) == app->Window(); }))
        << "the capture surface does not cover the screen";

    POINT at{150, 150};
    auto screenPoint = [&] { return POINT{kPatternRect.left + at.x, kPatternRect.top + at.y}; };
    auto showsPixel = [&](POINT pixel) { return Fields() == ExpectedCodes(LineColor(pixel.x, pixel.y)); };
    ASSERT_TRUE(MoveUntil(screenPoint(), [&] { return showsPixel(at); }))
        << "the fields do not follow the pointer; HTML shows " << Fields()[6];
    // The keys go to a code field, so that every arrow key moves the pointer; a click there
    // leaves the pointer over the panel, so it goes back onto the lines first.
    ASSERT_TRUE(FocusOn(PanelAt(layout::kFields[6].Centre))) << "the code field did not take the keyboard focus";
    MovePointer(screenPoint());
    ASSERT_TRUE(WaitUntil([&] { return PointerAt(screenPoint()); }));

    at = WalkWithArrowKeys(POINT{kPatternRect.left, kPatternRect.top}, at,
                           {ArrowStep{VK_RIGHT, false, 1, 0}, ArrowStep{VK_DOWN, false, 0, 1},
                            ArrowStep{VK_LEFT, false, -1, 0}, ArrowStep{VK_UP, true, 0, -10}},
                           showsPixel, [&] { return Fields()[6]; });

    Click(screenPoint());
    ASSERT_TRUE(WaitUntil([&] { return !Picking(); })) << "the pick did not end";
    ASSERT_TRUE(app->Close());
}

TEST_F(DpiTest, AScreenReaderFindsEachControlWhereItIsDrawn) {
    ComApartment apartment;
    Launch();
    AccessibleElement copy = AccessibleElement::FromPoint(PanelAt(layout::kCopy));
    EXPECT_EQ(copy.Name(), "Copy") << "at " << dpi << " DPI";
    EXPECT_EQ(copy.Role(), ROLE_SYSTEM_PUSHBUTTON);
    RECT location = copy.Location();
    EXPECT_NEAR(location.right - location.left, Scale(96), 1);
    EXPECT_NEAR(location.bottom - location.top, Scale(25), 1);
    AccessibleElement field = AccessibleElement::FromWindow(app->Window()).HitTest(PanelAt(layout::kFields[6].Centre));
    EXPECT_EQ(field.Name(), "HTML");
    EXPECT_EQ(field.Value(), "#1074C0");
    ASSERT_TRUE(app->Close());
}

}  // namespace
}  // namespace e2e
