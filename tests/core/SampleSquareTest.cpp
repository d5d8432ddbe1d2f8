#include "core/SampleSquare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// A small image whose rows are padded to Stride pixels; the padding is white, so reading past a
// row's end shows in the mean.
struct TTestImage {
    TTestImage(int Width, int Height, std::size_t Stride) : Rows{nullptr, Width, Height, Stride} {
        Pixels.assign(Stride * static_cast<std::size_t>(Height), 0xFFFFFFFF);
        Rows.Pixels = Pixels.data();
    }
    std::uint32_t& At(int X, int Y) { return Pixels[static_cast<std::size_t>(Y) * Rows.Stride + X]; }

    std::vector<std::uint32_t> Pixels;
    TPixelRows Rows;
};

// A 7 x 5 image, rows 8 pixels apart, whose pixel (x, y) has channels x, 10 y and x + y,
// with its top byte set as a DIB's may be.
TTestImage Ramp() {
    TTestImage image(7, 5, 8);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            image.At(x, y) =
                0xFF000000u | std::uint32_t(x) | (std::uint32_t(10 * y) << 8) | (std::uint32_t(x + y) << 16);
        }
    }
    return image;
}

constexpr std::uint32_t Channels(std::uint32_t Low, std::uint32_t Middle, std::uint32_t High) {
    return Low | (Middle << 8) | (High << 16);
}

TEST(AverageSquare, OnePixelIsThePixelWithoutItsTopByte) {
    TTestImage image = Ramp();
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) EXPECT_EQ(AverageSquare(image.Rows, x, y, 1), image.At(x, y) & 0xFFFFFF);
    }
}

TEST(AverageSquare, CountsOnlyThePixelsInsideTheImage) {
    TTestImage image = Ramp();
    // Each expected mean is worked out by hand from the pixels of the square inside the 7 x 5 image.
    const struct {
        const char* What;
        int X, Y, Side;
        std::uint32_t Mean;
    } cases[] = {
        {"3 x 3 inside", 3, 2, 3, Channels(3, 20, 5)},
        {"5 x 5 inside", 3, 2, 5, Channels(3, 20, 5)},
        // Columns 0 and 1, rows 1 to 3: x mean 0.5 rounds up, y mean 2.
        {"3 x 3 on the left edge", 0, 2, 3, Channels(1, 20, 3)},
        // Columns 0 to 2, rows 0 to 2: x mean 1, y mean 1, x + y mean 2.
        {"5 x 5 in the top-left corner", 0, 0, 5, Channels(1, 10, 2)},
        // Columns 5 and 6, rows 3 and 4: x mean 5.5 up to 6, 10 y mean 35, x + y mean 9.
        {"3 x 3 in the bottom-right corner", 6, 4, 3, Channels(6, 35, 9)},
        // Columns 4 to 6, rows 2 to 4: x 5, 10 y 30, x + y 8.
        {"5 x 5 in the bottom-right corner", 6, 4, 5, Channels(5, 30, 8)},
        // Columns 1 to 5, rows 0 to 2: x 3, 10 y 10, x + y 4.
        {"5 x 5 on the top edge", 3, 0, 5, Channels(3, 10, 4)},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        EXPECT_EQ(AverageSquare(image.Rows, example.X, example.Y, example.Side), example.Mean);
    }
}

TEST(AverageSquare, RoundsAnExactHalfUpAndLessThanAHalfDown) {
    // A 2 x 2 image: from a corner, the 3 x 3 square holds all four pixels.
    const struct {
        const char* What;
        std::uint32_t Pixels[4];
        std::uint32_t Mean;
    } cases[] = {
        {"sum 2 over 4 is 0.5: up", {1, 1, 0, 0}, 1},
        {"sum 1 over 4 is 0.25: down", {1, 0, 0, 0}, 0},
        {"sum 3 over 4 is 0.75: up", {1, 1, 1, 0}, 1},
        {"254.5 goes to 255 and never past it", {255, 255, 254, 254}, 255},
        {"channels do not carry into each other", {0xFFFFFF, 0xFFFFFF, 0xFEFEFE, 0xFEFEFE}, 0xFFFFFF},
        {"each channel on its own",
         {Channels(1, 2, 3), Channels(2, 2, 3), Channels(0, 1, 3), Channels(0, 1, 0)},
         Channels(1, 2, 2)},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        TTestImage image(2, 2, 2);
        image.At(0, 0) = example.Pixels[0];
        image.At(1, 0) = example.Pixels[1];
        image.At(0, 1) = example.Pixels[2];
        image.At(1, 1) = example.Pixels[3];
        EXPECT_EQ(AverageSquare(image.Rows, 0, 0, 3), example.Mean);
        EXPECT_EQ(AverageSquare(image.Rows, 1, 1, 5), example.Mean);
    }
}

TEST(AverageSquare, NineAndTwentyFiveWhitePixelsStayWhite) {
    // The largest sums: no overflow, no rounding past 255.
    TTestImage image(5, 5, 5);
    for (std::uint32_t& pixel : image.Pixels) pixel = 0xFFFFFFFF;
    EXPECT_EQ(AverageSquare(image.Rows, 2, 2, 3), 0xFFFFFFu);
    EXPECT_EQ(AverageSquare(image.Rows, 2, 2, 5), 0xFFFFFFu);
}

TEST(AverageSquare, ACentreOutsideTheImageHasNoColour) {
    TTestImage image = Ramp();
    const struct { int X, Y; } outside[] = {{-1, 0}, {0, -1}, {7, 0}, {0, 5}, {7, 5}, {-100, 200}};
    for (const auto& point : outside) {
        SCOPED_TRACE(testing::Message() << point.X << ", " << point.Y);
        for (int side : {1, 3, 5}) EXPECT_EQ(AverageSquare(image.Rows, point.X, point.Y, side), 0xFFFFFFFFu);
    }
    EXPECT_EQ(AverageSquare(TPixelRows{}, 0, 0, 3), 0xFFFFFFFFu);
}

}  // namespace
