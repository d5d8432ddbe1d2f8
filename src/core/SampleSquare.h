#pragma once

#include <cstddef>
#include <cstdint>

// How many pixels the capture step reads for the codes and the swatch: the pixel under the
// pointer, or the mean of the 3 x 3 or 5 x 5 square centred on it. The value is the square's side.
enum class TSampleSize : std::uint8_t { Pixel = 1, Average3 = 3, Average5 = 5 };

constexpr int SampleSide(TSampleSize Size) { return static_cast<int>(Size); }

// An image in memory as rows of 32-bit pixels, Stride pixels from one row's start to the next.
// Each pixel holds three 8-bit channels in its low 24 bits; the top byte is ignored.
struct TPixelRows {
    const std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    std::size_t Stride = 0;
};

// The mean of the Side x Side square centred on the pixel (X, Y): each channel's mean over the
// pixels of the square that lie inside the image, an exact half rounded up. The channels keep
// their places and the top byte is 0; a Side of 1 gives the pixel itself. 0xFFFFFFFF when (X, Y)
// lies outside the image. Side is odd and positive (an even side reads the next odd square).
std::uint32_t AverageSquare(const TPixelRows& Image, int X, int Y, int Side);
