// The capture step: microseconds per pointer move over the capture surface at zoom 1 and 20,
// and with a 100,000-token automatic-copy template, against the floor of one bare 100 by 100 to
// 101 by 101 stretch copy measured in the same run. The left half of the screen shows a pattern
// in which every pixel differs from its neighbours, so every move there shows a new colour in all
// ten fields; the right half is plain, so moves there change the magnifier and nothing else.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tcrRWOpt.h"
#include "forms/tcrMain.h"
#include "ui/Application.h"

namespace {

using Clock = std::chrono::steady_clock;

// Microseconds per call of `step`, over `count` calls after a short warm-up.
double MicrosecondsPerStep(int count, const std::function<void(int)>& step) {
    for (int i = 0; i < 200; ++i) step(i);
    auto start = Clock::now();
    for (int i = 0; i < count; ++i) step(i);
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / count;
}

// The floor: one stretch copy of a 100 by 100 square of a screen-sized image onto 101 by 101.
double BareStretchCopy(int count, int screenWidth, int screenHeight) {
    HDC screen = GetDC(nullptr);
    HDC source = CreateCompatibleDC(screen);
    HBITMAP sourceBitmap = CreateCompatibleBitmap(screen, screenWidth, screenHeight);
    HGDIOBJ oldSource = SelectObject(source, sourceBitmap);
    BitBlt(source, 0, 0, screenWidth, screenHeight, screen, 0, 0, SRCCOPY);
    HDC target = CreateCompatibleDC(screen);
    HBITMAP targetBitmap = CreateCompatibleBitmap(screen, 101, 101);
    HGDIOBJ oldTarget = SelectObject(target, targetBitmap);
    SetStretchBltMode(target, COLORONCOLOR);
    double perStep = MicrosecondsPerStep(count, [&](int i) {
        int x = (i * 37) % (screenWidth - 100), y = (i * 53) % (screenHeight - 100);
        StretchBlt(target, 0, 0, 101, 101, source, x, y, 100, 100, SRCCOPY);
    });
    SelectObject(target, oldTarget);
    DeleteObject(targetBitmap);
    DeleteDC(target);
    SelectObject(source, oldSource);
    DeleteObject(sourceBitmap);
    DeleteDC(source);
    ReleaseDC(nullptr, screen);
    return perStep;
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

}  // namespace

int main(int argc, char** argv) {
    int count = argc > 1 ? std::max(1000, std::atoi(argv[1])) : 20000;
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
    if (form->WindowState() != TWindowState::wsMaximized) {
        std::fprintf(stderr, "picking mode did not start\n");
        return 1;
    }
    int half = width / 2;
    // Moves that land on new colours (the pattern) and moves over one plain colour.
    auto newColour = [&](int i) {
        form->FormMouseMove(form.get(), 0, 60 + (i * 37) % (half - 120), (i * 53) % height);
    };
    auto sameColour = [&](int i) {
        // Below the picker window, where the virtual screen is plain black.
        form->FormMouseMove(form.get(), 0, half + 60 + (i * 37) % (half - 120), height - 320 + (i * 53) % 260);
    };

    double floor = BareStretchCopy(count, width, height);
    Options.Zoom = 1;
    double zoom1 = MicrosecondsPerStep(count, sameColour);
    double zoom1New = MicrosecondsPerStep(count / 10, newColour);
    Options.Zoom = 20;
    double zoom20 = MicrosecondsPerStep(count, sameColour);
    double zoom20New = MicrosecondsPerStep(count / 10, newColour);
    // The same ten text updates on plain EDIT controls: what the system's edit costs here.
    HWND plain = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | ES_READONLY | ES_AUTOHSCROLL, 0, 0, 60, 13,
                                 form->Panel3.Handle(), nullptr, nullptr, nullptr);
    double tenEdits = MicrosecondsPerStep(count / 20, [&](int i) {
        for (int field = 0; field < 10; ++field) SetWindowTextA(plain, std::to_string(i * 10 + field).c_str());
    });
    DestroyWindow(plain);

    // Automatic copy composes the template at every colour update.
    std::string tokens;
    for (int i = 0; i < 100000; ++i) tokens += (i % 2 ? "$HTML " : "$R,$G ");
    Options.Zoom = 1;
    Options.AutoCopy = 1;
    Options.CopyMode = 0;
    Options.CustomFormat = tokens;
    double withTemplate = MicrosecondsPerStep(count / 20, sameColour);
    Options.AutoCopy = 0;

    std::printf("capture step, microseconds per pointer move (%d moves)\n", count);
    std::printf("  bare 100x100 -> 101x101 stretch copy   %8.2f\n", floor);
    std::printf("  zoom 1, same colour                     %8.2f   ratio %5.2f\n", zoom1, zoom1 / floor);
    std::printf("  zoom 20, same colour                    %8.2f   ratio %5.2f\n", zoom20, zoom20 / floor);
    std::printf("  zoom 1, new colour at every move        %8.2f   ratio %5.2f\n", zoom1New, zoom1New / floor);
    std::printf("  zoom 20, new colour at every move       %8.2f   ratio %5.2f\n", zoom20New, zoom20New / floor);
    std::printf("  ten texts set on a plain EDIT            %8.2f   (the system's share of a new colour)\n", tenEdits);
    std::printf("  zoom 1, 100,000-token template          %8.2f   (%zu characters composed)\n", withTemplate,
                AutoCopyText.size());

    form->btnStartStop.Click();
    return 0;
}
