// Saves the screen, or a rectangle of it, as a PNG file:
//   screenshot.exe <file.png> [left top width height]
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "PngWriter.h"
#include "support/ScreenCapture.h"

// Captures the rectangle given on the command line, or the whole primary screen when only a file
// name is given, turns the pixels into packed red, green and blue bytes and writes them as a PNG.
// It ends with 2 for bad arguments, 1 when the capture or the write fails and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2 && argc != 6) {
        std::fprintf(stderr, "usage: screenshot <file.png> [left top width height]\n");
        return 2;
    }
    int left = 0, top = 0;
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    if (argc == 6) {
        left = std::atoi(argv[2]);
        top = std::atoi(argv[3]);
        width = std::atoi(argv[4]);
        height = std::atoi(argv[5]);
        if (width <= 0 || height <= 0) {
            std::fprintf(stderr, "screenshot: the rectangle is empty\n");
            return 2;
        }
    }
    const std::vector<std::uint32_t> pixels = support::CaptureScreen(RECT{left, top, left + width, top + height});
    if (pixels.empty()) {
        std::fprintf(stderr, "screenshot: the screen could not be read\n");
        return 1;
    }
    std::vector<std::uint8_t> rgb;
    rgb.reserve(pixels.size() * 3);
    for (std::uint32_t pixel : pixels) {
        // A pixel holds 0xRRGGBB: 0x102030 gives 0x10, 0x20, 0x30, since each cast keeps the low
        // eight bits.
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
        rgb.push_back(static_cast<std::uint8_t>(pixel));
    }
    return png::Write(argv[1], width, height, rgb) ? 0 : 1;
}
