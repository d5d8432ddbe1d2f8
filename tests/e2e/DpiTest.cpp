// The picker window at the display's DPI, whatever it is: scaled as designed, and picking still
// reads the exact physical pixel. The test suite runs it at 96 DPI and again at 144 DPI.
#include <string>
#include <vector>

#include "CopyHelpers.h"
#include "DialogDriver.h"
#include "Fixture.h"
#include "PatternWindow.h"
#include "ScreenReader.h"

namespace e2e {
namespace {

constexpr RECT kLinesRect{100, 100, 400, 400};

// One-pixel lines: odd columns are red, odd rows green, and blue changes along every line.
COLORREF LineColor(int x, int y) { return RGB(x % 2 ? 255 : 0, y % 2 ? 255 : 0, (x * 16 + y * 3) & 0xFF); }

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
    PatternWindow pattern(kLinesRect, LineColor);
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

    ClickAt(PanelAt(layout::kStartStop));
    ASSERT_TRUE(WaitUntil([&] { return Picking(); })) << "Start did not enter picking mode";
    POINT corner{kLinesRect.left + 1, kLinesRect.top + 1};
    ASSERT_TRUE(WaitUntil([&] { return WindowFromPoint(corner) == app->Window(); }))
        << "the capture surface does not cover the screen";

    POINT at{150, 150};
    auto screenPoint = [&] { return POINT{kLinesRect.left + at.x, kLinesRect.top + at.y}; };
    auto showsPixel = [&] { return Fields() == CodeTexts(LineColor(at.x, at.y)); };
    bool shown = false;
    for (int attempt = 0; attempt < 10 && !shown; ++attempt) {
        MovePointer(POINT{screenPoint().x + 1, screenPoint().y});
        MovePointer(screenPoint());
        shown = WaitUntil(showsPixel, 500ms);
    }
    ASSERT_TRUE(shown) << "the fields do not follow the pointer; HTML shows " << Fields()[6];
    // The keys go to a code field, so that every arrow key moves the pointer; a click there
    // leaves the pointer over the panel, so it goes back onto the lines first.
    ASSERT_TRUE(FocusOn(PanelAt(layout::kFields[6].Centre))) << "the code field did not take the keyboard focus";
    MovePointer(screenPoint());
    ASSERT_TRUE(WaitUntil([&] { return PointerAt(screenPoint()); }));

    struct Step {
        WORD Key;
        bool Shift;
        int Dx, Dy;
    };
    for (Step step : {Step{VK_RIGHT, false, 1, 0}, Step{VK_DOWN, false, 0, 1}, Step{VK_LEFT, false, -1, 0},
                      Step{VK_UP, true, 0, -10}}) {
        at = POINT{at.x + step.Dx, at.y + step.Dy};
        SCOPED_TRACE(::testing::Message() << "to pattern pixel " << at.x << "," << at.y);
        KeyPress(step.Key, false, step.Shift);
        EXPECT_TRUE(WaitUntil(showsPixel)) << "HTML field shows " << Fields()[6];
        EXPECT_TRUE(PointerAt(screenPoint()));
    }

    ClickAt(screenPoint());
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
