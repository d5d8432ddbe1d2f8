/*
 * Averages a small square of 32-bit pixels channel by channel, cutting the square off at the image
 * edges and dividing by the pixels that remain.
 */
#include "core/SampleSquare.h"

#include <algorithm>

std::uint32_t AverageSquare(const TPixelRows& Image, int X, int Y, int Side) {
    // The failure value cannot be mistaken for a colour, because a real result has a top byte of
    // 0.
    if (!Image.Pixels || X < 0 || Y < 0 || X >= Image.Width || Y >= Image.Height) return 0xFFFFFFFF;
    const auto at = [&Image](int Column, int Row) {
        return Image.Pixels[static_cast<std::size_t>(Row) * Image.Stride + static_cast<std::size_t>(Column)];
    };
    // Side 2 and Side 3 both give 1 here; zero or less acts as 1.
    const int half = std::max(Side, 1) / 2;
    if (half == 0) return at(X, Y) & 0xFFFFFF;
    const int left = std::max(X - half, 0), right = std::min(X + half, Image.Width - 1);
    const int top = std::max(Y - half, 0), bottom = std::min(Y + half, Image.Height - 1);
    std::uint32_t sums[3] = {0, 0, 0};
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            const std::uint32_t pixel = at(column, row);
            sums[0] += pixel & 0xFF;
            sums[1] += (pixel >> 8) & 0xFF;
            sums[2] += (pixel >> 16) & 0xFF;
        }
    }
    // With Side 3 at the corner of a larger image this is 4, not 9.
    const auto count = static_cast<std::uint32_t>((right - left + 1) * (bottom - top + 1));
    // floor(sum / count + 1/2) in integers: an exact half goes up.
    const auto mean = [count](std::uint32_t Sum) { return (2 * Sum + count) / (2 * count); };
    return mean(sums[0]) | (mean(sums[1]) << 8) | (mean(sums[2]) << 16);
}
