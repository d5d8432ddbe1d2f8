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

// The mean of the square's pixels inside the image, as Pixel reads them, each channel rounded
// half up.
std::uint32_t MeanOfPixels(const TScreenImage& image, TScreenPoint centre, int half) {
    std::uint32_t sums[3] = {}, count = 0;
    for (int y = centre.Y - half; y <= centre.Y + half; ++y) {
        for (int x = centre.X - half; x <= centre.X + half; ++x) {
            const std::uint32_t pixel = image.Pixel(TScreenPoint{x, y});
            if (pixel == 0xFFFFFFFF) continue;
            for (int channel = 0; channel < 3; ++channel) sums[channel] += (pixel >> (8 * channel)) & 0xFF;
            ++count;
        }
    }
    std::uint32_t mean = 0;
    for (int channel = 0; channel < 3; ++channel) {
        mean |= static_cast<std::uint32_t>(sums[channel] * 2 + count) / (2 * count) << (8 * channel);
    }
    return mean;
}

TEST_F(ScreenImageTest, SamplesThePixelOrTheMeanOfTheSquareInsideTheImage) {
    // The image begins at the picker window's top-left corner, so its edge and corner lie on
    // the title bar's border, where neighbouring pixels differ.
    const std::vector<TScreenRect> monitors = {{842, 128, 1042, 328}};
    TScreenImage image;
    image.Take(monitors[0], monitors);
    ASSERT_TRUE(image.Taken());
    const TScreenPoint points[] = {{842, 128},      {843, 129},           {842 + 50, 128},
                                   {842, 128 + 30}, {842 + 30, 128 + 20}, {1041, 327}};
    for (TScreenPoint at : points) {
        SCOPED_TRACE(::testing::Message() << at.X << ", " << at.Y);
        EXPECT_EQ(image.SampleColor(at, TSampleSize::Pixel), image.Pixel(at));
        EXPECT_EQ(image.SampleColor(at, TSampleSize::Average3), MeanOfPixels(image, at, 1));
        EXPECT_EQ(image.SampleColor(at, TSampleSize::Average5), MeanOfPixels(image, at, 2));
    }
    EXPECT_NE(image.SampleColor({843, 129}, TSampleSize::Average3), image.Pixel({843, 129}))
        << "the corner of the window should hold pixels of more than one colour";
    for (TSampleSize size : {TSampleSize::Pixel, TSampleSize::Average3, TSampleSize::Average5}) {
        EXPECT_EQ(image.SampleColor({841, 128}, size), 0xFFFFFFFFu) << "outside the image";
    }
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
