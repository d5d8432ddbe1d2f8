/*
 * Takes pictures of the screen, loads and stores them as PNG files, and marks where two of them
 * differ. A picture is a row-by-row array of 0x00RRGGBB pixels starting at the top left. Compare
 * tests whole 32-bit values, so ReadPng clears the unused top byte, which would otherwise make
 * equal colours differ.
 */
#include "ScreenImage.h"

#include <wincodec.h>

#include <algorithm>

#include "support/ComOwner.h"
#include "support/PngWriter.h"
#include "support/ScreenCapture.h"

namespace visual {
namespace {

using support::ComPointer;

}  // namespace

Picture CaptureScreen(const RECT& rect) {
    Picture picture;
    picture.Width = rect.right - rect.left;
    picture.Height = rect.bottom - rect.top;
    picture.Pixels = support::CaptureScreen(rect);
    // Keeps the array at exactly Width * Height, as At and Compare index it by those sizes; pixels
    // missing from a short capture become black.
    picture.Pixels.resize(static_cast<size_t>(picture.Width) * picture.Height);
    return picture;
}

std::optional<Picture> ReadPng(const std::wstring& path) {
    support::ComApartment com;
    std::optional<Picture> result;
    {
        // The COM pointers live in this inner block so that they are gone before `com`, since COM
        // objects must be released before their apartment closes.
        ComPointer<IWICImagingFactory> factory;
        ComPointer<IWICBitmapDecoder> decoder;
        ComPointer<IWICBitmapFrameDecode> frame;
        ComPointer<IWICFormatConverter> converter;
        UINT width = 0, height = 0;
        // Each step needs the object made by the one before, and the first failure ends the chain
        // and leaves the result empty. The converter turns whatever format the file has into four
        // bytes per pixel: blue, green, red and one unused.
        if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                       reinterpret_cast<void**>(factory.Out()))) &&
            SUCCEEDED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                         WICDecodeMetadataCacheOnDemand, decoder.Out())) &&
            SUCCEEDED(decoder->GetFrame(0, frame.Out())) &&
            SUCCEEDED(factory->CreateFormatConverter(converter.Out())) &&
            SUCCEEDED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr,
                                            0.0, WICBitmapPaletteTypeCustom)) &&
            SUCCEEDED(converter->GetSize(&width, &height))) {
            Picture picture;
            picture.Width = static_cast<int>(width);
            picture.Height = static_cast<int>(height);
            picture.Pixels.resize(static_cast<size_t>(width) * height);
            // Rows are packed without padding, so the stride is width * 4: 400 bytes for 100
            // pixels.
            if (SUCCEEDED(converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(picture.Pixels.size() * 4),
                                                reinterpret_cast<BYTE*>(picture.Pixels.data())))) {
                for (std::uint32_t& pixel : picture.Pixels) pixel &= 0xFFFFFF;
                result = std::move(picture);
            }
        }
    }
    return result;
}

bool WritePng(const std::wstring& path, const Picture& picture) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(picture.Pixels.size() * 3);
    for (std::uint32_t pixel : picture.Pixels) {
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
        rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
        rgb.push_back(static_cast<std::uint8_t>(pixel));
    }
    // Passing -1 makes the length include the terminating null, 6 for "a.png"; the null is cut off
    // again after the conversion.
    int length = WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, path.c_str(), -1, narrow.data(), length, nullptr, nullptr);
    narrow.resize(narrow.size() - 1);
    return png::Write(narrow, picture.Width, picture.Height, rgb);
}

Difference Compare(const Picture& actual, const Picture& expected) {
    Difference difference;
    difference.Image = actual;
    if (actual.Width != expected.Width || actual.Height != expected.Height) {
        // Pictures of different sizes are not compared by pixel: 100x50 against 80x60 counts 100 *
        // 60 = 6000 differences, and Image stays an unmarked copy of the actual picture.
        difference.Count = std::max(actual.Width, expected.Width) * std::max(actual.Height, expected.Height);
        difference.Box = RECT{0, 0, std::max(actual.Width, expected.Width), std::max(actual.Height, expected.Height)};
        return difference;
    }
    // The box starts inside out, so the first difference sets all four sides. Right and bottom are
    // exclusive: a single difference at (3, 5) gives {3, 5, 4, 6}.
    difference.Box = RECT{actual.Width, actual.Height, 0, 0};
    for (int y = 0; y < actual.Height; ++y) {
        for (int x = 0; x < actual.Width; ++x) {
            // Only the copy is repainted; the comparison reads the untouched `actual`.
            std::uint32_t& shown = difference.Image.Pixels[static_cast<size_t>(y) * actual.Width + x];
            if (actual.At(x, y) == expected.At(x, y)) {
                // Faded towards white, so the red marks stand out.
                std::uint32_t faded = 0;
                for (int shift = 0; shift <= 16; shift += 8) {
                    std::uint32_t channel = (shown >> shift) & 0xFF;
                    // Keeps a quarter of each channel's distance from white: 0 becomes 192 and 255
                    // stays 255.
                    faded |= (255 - (255 - channel) / 4) << shift;
                }
                shown = faded;
                continue;
            }
            shown = 0xFF0000;
            ++difference.Count;
            difference.Box.left = std::min<LONG>(difference.Box.left, x);
            difference.Box.top = std::min<LONG>(difference.Box.top, y);
            difference.Box.right = std::max<LONG>(difference.Box.right, x + 1);
            difference.Box.bottom = std::max<LONG>(difference.Box.bottom, y + 1);
        }
    }
    // With no difference the box would still be inside out, so it is reset to an empty one.
    if (difference.Count == 0) difference.Box = RECT{};
    return difference;
}

}  // namespace visual
