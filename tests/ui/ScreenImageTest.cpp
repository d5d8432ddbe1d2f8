// The still image of the desktop: taken monitor by monitor at screen coordinates, black where no
// monitor is, and a copy that fails is reported and leaves nothing behind.
#include <gtest/gtest.h>

#include <memory>

#include "UiTest.h"
#include "core/Error.h"
#include "forms/tcrMain.h"
#include "sys/ScreenImage.h"
#include "win/Handles.h"

namespace {

using namespace std::chrono_literals;

std::uint32_t ScreenColor(int x, int y) {
    WindowDC screen(nullptr);
    return GetPixel(screen.Get(), x, y);
}

// The picker window shows at its designed place, so the screen there is not black.
class ScreenImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TMainForm>();
        form->Show();
        ASSERT_TRUE(uitest::PumpUntil([] { return ScreenColor(842 + 45, 128 + 1) == RGB(0x0F, 0x6F, 0xAF); }))
            << "the picker window's title bar is not on the screen";
    }
    void TearDown() override { form.reset(); }

    std::unique_ptr<TMainForm> form;
};

TEST_F(ScreenImageTest, HoldsEachMonitorAtItsScreenPlaceAndBlackBetween) {
    // A desktop that begins at (800, 100), the right monitor shorter than the left one; the
    // picker window lies across both and the gap below the right one.
    const std::vector<TScreenRect> monitors = {{800, 100, 900, 700}, {900, 100, 1000, 300}};
    TScreenRect desktop = VirtualScreenRect(monitors);
    TScreenImage image;
    image.Take(desktop, monitors);
    ASSERT_TRUE(image.Taken());
    struct Case {
        int X, Y;
        bool Gap;
    };
    for (Case at : {Case{842 + 45, 128 + 1, false}, Case{842 + 2, 128 + 300, false}, Case{950, 150, false},
                    Case{842 + 100, 128 + 1, false}, Case{950, 400, true}, Case{999, 699, true}}) {
        SCOPED_TRACE(::testing::Message() << at.X << ", " << at.Y);
        EXPECT_EQ(image.Pixel(TScreenPoint{at.X, at.Y}), at.Gap ? 0u : ScreenColor(at.X, at.Y));
    }
    EXPECT_EQ(image.Pixel(TScreenPoint{799, 150}), 0xFFFFFFFFu) << "outside the image";

    // The magnifier square across the gap's edge: black below the right monitor.
    WindowDC screen(nullptr);
    MemoryDC target(screen.Get());
    BitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), 20, 20));
    SelectedObject selected(target.Get(), bitmap.Get());
    image.StretchSquare(TScreenPoint{950, 300}, 10, target.Get(), 20, 20);
    EXPECT_EQ(GetPixel(target.Get(), 5, 15), 0u);
    EXPECT_EQ(GetPixel(target.Get(), 5, 5), image.Pixel(TScreenPoint{945, 295}));
    EXPECT_NE(GetPixel(target.Get(), 5, 5), 0u);
}

TEST_F(ScreenImageTest, AFailedCopyIsReportedAndHoldsNothing) {
    TScreenImage image;
    image.Take(TScreenRect{800, 100, 1000, 300}, {{800, 100, 1000, 300}});
    ASSERT_TRUE(image.Taken());
    // No area, and one too large for any memory.
    for (TScreenRect desktop : {TScreenRect{0, 0, 0, 0}, TScreenRect{0, 0, 1 << 30, 1 << 30}}) {
        SCOPED_TRACE(::testing::Message() << desktop.Width() << " x " << desktop.Height());
        EXPECT_THROW(image.Take(desktop, {desktop}), EError);
        EXPECT_FALSE(image.Taken());
        EXPECT_EQ(image.Pixel(TScreenPoint{850, 150}), 0xFFFFFFFFu);
    }
}

}  // namespace
