#pragma once
// Pictures for the visual tests: what the screen shows in a rectangle, PNG files in and out, and
// the difference between two pictures.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace visual {

// 0x00RRGGBB pixels, rows top to bottom.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;

    std::uint32_t At(int x, int y) const { return Pixels[static_cast<size_t>(y) * Width + x]; }
    bool operator==(const Picture&) const = default;
};

// What reaches the screen in `rect` (screen pixels).
Picture CaptureScreen(const RECT& rect);
// The picture of a PNG file, or nothing when the file is missing or not a PNG.
std::optional<Picture> ReadPng(const std::wstring& path);
// Writes a PNG file; false when it could not be written.
bool WritePng(const std::wstring& path, const Picture& picture);

struct Difference {
    int Count = 0;  // differing pixels (a size mismatch counts every pixel of the larger picture)
    RECT Box{};     // the smallest rectangle round them
    Picture Image;  // the actual picture, faded, with the differing pixels in red
};
Difference Compare(const Picture& actual, const Picture& expected);

}  // namespace visual
