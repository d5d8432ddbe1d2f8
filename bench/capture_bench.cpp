// The capture step: microseconds per pointer move over the capture surface at zoom 1 and 20,
// each against its floor measured in the same run. The left half of the screen shows a pattern
// in which every pixel differs from its neighbours, so every move there shows a new colour in all
// ten fields; the lower right is plain, so moves there change the magnifier and nothing else.
//
// The floors are the visible work done by the plainest means: a window of the system's own
// class that, per move, stretch-copies the square of a still image straight onto its 101 by 101
// magnifier area and fills its 101 by 21 swatch; for a new colour, it also sets the ten code
// texts on ten plain EDIT controls. Every step, floor or ours, ends with the same flush: the
// waiting messages (paints) run and the drawing is handed to the display.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/ColorCode.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrMain.h"
#include "sys/ScreenImage.h"
#include "ui/Application.h"

namespace {

using bench::Clock;
using bench::Flush;
using bench::Median;

// Microseconds per call of `step`, over `count` calls after a short warm-up.
double MicrosecondsPerStep(int count, const std::function<void(int)>& step) {
    for (int i = 0; i < 50; ++i) step(i);
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) step(i);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

// A window over the left half of the screen whose pixels all differ.
HWND ShowPattern(int width, int height) {
    static int patternWidth, patternHeight;
    patternWidth = width;
    patternHeight = height;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        std::vector<std::uint32_t> pixels(static_cast<size_t>(patternWidth) * patternHeight);
        for (int y = 0; y < patternHeight; ++y) {
            for (int x = 0; x < patternWidth; ++x) {
                std::uint32_t r = (x * 5 + 17) & 0xFF, g = (y * 3 + 40) & 0xFF, b = (x + y * 7) & 0xFF;
                pixels[static_cast<size_t>(y) * patternWidth + x] = (r << 16) | (g << 8) | b;
            }
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = patternWidth;
        info.bmiHeader.biHeight = -patternHeight;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        SetDIBitsToDevice(dc, 0, 0, patternWidth, patternHeight, 0, 0, 0, patternHeight, pixels.data(), &info,
                          DIB_RGB_COLORS);
        EndPaint(window, &paint);
        return 0;
    };
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"BenchPattern";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_TOPMOST, L"BenchPattern", L"", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    UpdateWindow(window);
    GdiFlush();
    return window;
}

// The floor: a still 32-bit copy of the screen, a plain window with the magnifier and swatch
// areas at the picker's places, and ten plain read-only EDIT controls in the picker's font.
class CaptureFloor {
public:
    CaptureFloor(int screenWidth, int screenHeight, HFONT font) : m_width(screenWidth), m_height(screenHeight) {
        HDC screen = GetDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = m_width;
        info.bmiHeader.biHeight = -m_height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        m_bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_image = CreateCompatibleDC(screen);
        m_previous = SelectObject(m_image, m_bitmap);
        BitBlt(m_image, 0, 0, m_width, m_height, screen, 0, 0, SRCCOPY);
        GdiFlush();
        ReleaseDC(nullptr, screen);

        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = L"BenchCaptureFloor";
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_NOACTIVATE, L"BenchCaptureFloor", L"", WS_POPUP | WS_VISIBLE,
                                   m_width - 140, 0, 128, 420, nullptr, nullptr, windowClass.hInstance, nullptr);
        for (int field = 0; field < 10; ++field) {
            m_edits[field] = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL, 20,
                                             160 + field * 16, 60, 13, m_window, nullptr, nullptr, nullptr);
            SendMessageW(m_edits[field], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
        UpdateWindow(m_window);
        Flush();
    }
    ~CaptureFloor() {
        DestroyWindow(m_window);
        SelectObject(m_image, m_previous);
        DeleteDC(m_image);
        DeleteObject(m_bitmap);
    }

    // One pointer move to a screen point: the magnifier, the swatch and, for a new colour, the
    // ten texts.
    void Move(int x, int y, int zoom, bool texts) {
        int half = 50 / zoom;
        HDC dc = GetDC(m_window);
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 12, 6, 101, 101, m_image, x - half, y - half, 2 * half, 2 * half, SRCCOPY);
        std::uint32_t bgra = m_bits[static_cast<size_t>(y) * m_width + x];
        COLORREF color = RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
        HBRUSH brush = CreateSolidBrush(color);
        RECT swatch{12, 130, 113, 151};
        FillRect(dc, &swatch, brush);
        DeleteObject(brush);
        ReleaseDC(m_window, dc);
        if (texts) SetTexts(color);
        Flush();
    }

    // The ten code texts of a colour on the plain EDITs.
    void SetTexts(COLORREF color) {
        TColorCode code;
        GetColorCode(color, code);
        const std::string texts[10] = {std::to_string(code.R),
                                       std::to_string(code.G),
                                       std::to_string(code.B),
                                       code.H,
                                       code.S,
                                       code.L,
                                       code.HTML,
                                       code.DELPHI,
                                       code.VC,
                                       code.VB};
        for (int field = 0; field < 10; ++field) SetWindowTextA(m_edits[field], texts[field].c_str());
    }

private:
    int m_width, m_height;
    HBITMAP m_bitmap = nullptr;
    std::uint32_t* m_bits = nullptr;
    HDC m_image = nullptr;
    HGDIOBJ m_previous = nullptr;
    HWND m_window = nullptr;
    HWND m_edits[10] = {};
};

struct Figure {
    const char* Name;
    std::vector<double> Ours, Floor;
    double Goal;
};

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::max(500, std::atoi(argv[1])) : 5000;
    int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    Application.Initialize();
    Application.SetTitle("Tinctora");
    int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    HWND pattern = ShowPattern(width / 2, height);
    auto form = std::make_unique<TMainForm>();
    form->Show();
    Options.AutoCopy = 0;
    Sleep(500);  // the display server shows the pattern a moment after it is painted
    form->btnStartStop.Click();
    DestroyWindow(pattern);
    Flush();
    if (form->WindowState() != TWindowState::wsMaximized) {
        std::fprintf(stderr, "picking mode did not start\n");
        return 1;
    }
    CaptureFloor floor(
        width, height,
        reinterpret_cast<HFONT>(SendMessageW(form->CodeRow(TCodeFormat::R).Field.Handle(), WM_GETFONT, 0, 0)));

    int half = width / 2;
    // Moves that land on new colours (the pattern) and moves over one plain colour: below the
    // picker window, where the still image is plain black.
    auto newX = [&](int i) { return 60 + (i * 37) % (half - 120); };
    auto newY = [&](int i) { return 60 + (i * 53) % (height - 120); };
    auto sameX = [&](int i) { return half + 60 + (i * 37) % (half - 320); };
    auto sameY = [&](int i) { return height - 320 + (i * 53) % 260; };
    auto ours = [&](int zoom, bool newColour) {
        Options.Zoom = static_cast<std::int16_t>(zoom);
        return [&, newColour](int i) {
            int x = newColour ? newX(i) : sameX(i), y = newColour ? newY(i) : sameY(i);
            form->FormMouseMove(form.get(), 0, x, y);
            Flush();
        };
    };
    auto floorStep = [&](int zoom, bool newColour) {
        return [&, zoom, newColour](int i) {
            if (newColour) floor.Move(newX(i), newY(i), zoom, true);
            else floor.Move(sameX(i), sameY(i), zoom, false);
        };
    };

    Figure figures[] = {{"same colour, zoom 1", {}, {}, 1.3},
                        {"same colour, zoom 20", {}, {}, 1.3},
                        {"new colour, zoom 1", {}, {}, 1.2},
                        {"new colour, zoom 20", {}, {}, 1.2}};
    std::vector<double> tenEdits;
    // The new-colour step at zoom 1 once more in the sRGB reading, through a profile that changes
    // every colour (Debian's colord-data; without it the figure is left out).
    std::vector<double> srgbSteps;
    const HMONITOR monitor = MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    form->DisplayProfiles = TDisplayProfiles(
        TMonitorSource{[&] {
                           return std::vector<std::pair<HMONITOR, TScreenRect>>{{monitor, {0, 0, width, height}}};
                       },
                       [](HMONITOR) -> std::optional<std::wstring> {
                           return L"Z:\\usr\\share\\color\\icc\\colord\\SwappedRedAndGreen.icc";
                       },
                       [](HMONITOR) { return false; }});
    const bool srgbReading = form->DisplayProfiles.Refresh().empty() && form->DisplayProfiles.Monitors()[0].Conversion;
    // The same-colour step at zoom 1 once more with the 5 x 5 average, in the same rounds.
    std::vector<double> fiveByFiveSteps;
    // Rounds alternate the floors with ours, so a drift of the machine falls on both.
    for (int round = 0; round < rounds; ++round) {
        for (int f = 0; f < 4; ++f) {
            int zoom = (f % 2) ? 20 : 1;
            bool newColour = f >= 2;
            int moves = newColour ? count / 10 : count;
            figures[f].Floor.push_back(MicrosecondsPerStep(moves, floorStep(zoom, newColour)));
            figures[f].Ours.push_back(MicrosecondsPerStep(moves, ours(zoom, newColour)));
        }
        form->SampleSize = TSampleSize::Average5;
        fiveByFiveSteps.push_back(MicrosecondsPerStep(count, ours(1, false)));
        form->SampleSize = TSampleSize::Pixel;
        if (srgbReading) {
            form->ColorReading = TReadingMode::SrgbThroughProfile;
            srgbSteps.push_back(MicrosecondsPerStep(count / 10, ours(1, true)));
            form->ColorReading = TReadingMode::Stored;
        }
        tenEdits.push_back(MicrosecondsPerStep(count / 10, [&](int i) {
            floor.SetTexts(RGB(i & 0xFF, (i >> 8) & 0xFF, 77));
            Flush();
        }));
    }

    // Automatic copy composes the template at every colour update.
    std::string tokens;
    for (int i = 0; i < 100000; ++i) tokens += (i % 2 ? "$HTML " : "$R,$G ");
    Options.Zoom = 1;
    Options.AutoCopy = 1;
    Options.CopyMode = 0;
    Options.CustomFormat = tokens;
    double withTemplate = MicrosecondsPerStep(count / 20, ours(1, false));
    Options.AutoCopy = 0;

    std::printf("capture step, microseconds per pointer move, median of %d rounds (%d moves, %d for a new colour)\n",
                rounds, count, count / 10);
    std::printf("                                             ours      floor   ratio   goal\n");
    for (const Figure& figure : figures) {
        double oursMedian = Median(figure.Ours), floorMedian = Median(figure.Floor);
        std::printf("  %-38s %9.1f  %9.1f  %6.2f  %5.1f\n", figure.Name, oursMedian, floorMedian,
                    oursMedian / floorMedian, figure.Goal);
    }
    std::printf("  (floor alone: ten texts set on plain EDITs  %9.1f)\n", Median(tenEdits));

    // The colour read of a step from a still image of the screen, the pixel and the 5 x 5 mean,
    // over the pattern: what a 5 x 5 step adds to the step that reads one pixel.
    TScreenImage still;
    const TScreenRect screen{0, 0, width, height};
    still.Take(screen, {screen});
    std::uint32_t readColors = 0;
    auto read = [&](TSampleSize size) {
        return [&, size](int i) { readColors ^= still.SampleColor(TScreenPoint{newX(i), newY(i)}, size); };
    };
    const double onePixel = MicrosecondsPerStep(count * 10, read(TSampleSize::Pixel));
    const double fiveByFive = MicrosecondsPerStep(count * 10, read(TSampleSize::Average5));
    const double sameStep = Median(figures[0].Ours);
    std::printf("  colour read alone: 1 pixel %.3f, 5 x 5 average %.3f (checksum %08x)\n", onePixel, fiveByFive,
                readColors);
    std::printf("  5 x 5 step, same colour, zoom 1      %9.1f   %.3f of the 1-pixel step (goal 1.3)\n",
                Median(fiveByFiveSteps), Median(fiveByFiveSteps) / sameStep);
    if (srgbReading) {
        // The conversion alone: one colour through the colour engine's transform.
        const TProfileConversion& conversion = *form->DisplayProfiles.Monitors()[0].Conversion;
        std::uint32_t converted = 0;
        const double oneConversion = MicrosecondsPerStep(count * 10, [&](int i) {
            converted ^= conversion.ToSrgb(static_cast<std::uint32_t>(i) * 2654435761u & 0xFFFFFF);
        });
        std::printf("  sRGB reading, conversion alone %.3f (checksum %08x)\n", oneConversion, converted);
        std::printf("  sRGB reading, new colour, zoom 1    %9.1f   %.3f of the stored reading's step (goal 1.1)\n",
                    Median(srgbSteps), Median(srgbSteps) / Median(figures[2].Ours));
    } else {
        std::printf("  sRGB reading: no colord-data profile to read through, not measured\n");
    }
    std::printf("  zoom 1, 100,000-token template      %9.1f   (%zu characters composed)\n", withTemplate,
                form->AutoCopyText.size());

    form->btnStartStop.Click();
    return 0;
}
