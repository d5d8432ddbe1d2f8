// Activation: the time from Start until the window covers the desktop and has painted the still
// image, and the memory that picking holds, against a floor measured in the same run: the
// plainest program that, on a posted message, copies the screen into a DIB section and shows
// it in a window covering the desktop. Each side runs in processes of its own, so their memory
// figures do not mix; they take turns, so a drift of the machine falls on both.
//
//   activation_bench [processes] [rounds]     runs both and prints the figures
//   activation_bench floor|ours ROUNDS FILE   one side, results appended to FILE
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrMain.h"
#include "ui/Application.h"

namespace {

using bench::Clock;
using bench::Flush;
using bench::Median;
using bench::Megabytes;

// Both figures are in megabytes. Peak is the highest working set since the process began, so it
// never falls from round to round and also covers start-up and the warm-up round.
struct Memory {
    double WorkingSet, Peak;
};

Memory ProcessMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return Memory{Megabytes(counters.WorkingSetSize), Megabytes(counters.PeakWorkingSetSize)};
}

// The rectangle around all monitors. Its left or top is negative when a monitor lies left of or
// above the primary one: with a 1280-pixel-wide monitor to the left, left is -1280.
RECT VirtualScreen() {
    int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return RECT{left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

// A window that runs a function when a WM_APP is posted to it: the posted "Start".
HWND PostTarget(std::function<void()>* action) {
    WNDCLASSW windowClass{};
    // Only WM_APP reads the user data, so the messages sent while the window is being created,
    // before the pointer is stored, go to DefWindowProcW without touching it.
    windowClass.lpfnWndProc = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_APP) {
            (*reinterpret_cast<std::function<void()>*>(GetWindowLongPtrW(window, GWLP_USERDATA)))();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    };
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"BenchPostTarget";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"BenchPostTarget", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  windowClass.hInstance, nullptr);
    // The window keeps the bare pointer and does not own the function, so the caller's
    // std::function must outlive the window.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(action));
    return window;
}

// The floor: a window of the picker's size that, on Start, copies the screen into a DIB section
// and grows over the desktop, painting the copy; on Stop it shrinks and frees the copy.
class ActivationFloor {
public:
    ActivationFloor() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = L"BenchActivationFloor";
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, L"BenchActivationFloor", L"", WS_POPUP | WS_VISIBLE, 842, 128, 128, 493, nullptr,
                                   nullptr, windowClass.hInstance, this);
        // Until this line runs the user data is null, and WindowProc leaves the messages of
        // creation to DefWindowProcW. The Flush that follows paints the small window before any
        // round is timed.
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        Flush();
    }
    // Frees the window alone. The memory DC and the bitmap are released in Stop, so each Start
    // needs its Stop before destruction, and before the next Start, which overwrites the handles.
    ~ActivationFloor() { DestroyWindow(m_window); }

    void Start() {
        m_area = VirtualScreen();
        int width = m_area.right - m_area.left, height = m_area.bottom - m_area.top;
        HDC screen = GetDC(nullptr);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        // A negative height makes a top-down bitmap, with the first row in memory at the top of
        // the screen.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        m_bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        m_image = CreateCompatibleDC(screen);
        m_previous = SelectObject(m_image, m_bitmap);
        // The source starts at the desktop's own corner, which need not be 0, 0, and lands at 0, 0
        // of the image. CAPTUREBLT includes layered windows in the copy.
        BitBlt(m_image, 0, 0, width, height, screen, m_area.left, m_area.top, SRCCOPY | CAPTUREBLT);
        ReleaseDC(nullptr, screen);
        // The window grows only after the copy is taken; the other way round, it would cover the
        // very desktop it has to copy.
        SetWindowPos(m_window, HWND_TOP, m_area.left, m_area.top, width, height, SWP_NOACTIVATE);
    }
    // False before the first Start, when m_area is still empty, and false again after Stop, when
    // m_area keeps the desktop's rectangle but the window is small.
    bool Covers() const {
        RECT now;
        GetWindowRect(m_window, &now);
        return EqualRect(&now, &m_area) != FALSE;
    }
    void Stop() {
        // The same place and size as at creation, so that every round starts from the same window.
        SetWindowPos(m_window, nullptr, 842, 128, 128, 493, SWP_NOZORDER | SWP_NOACTIVATE);
        // The DC's first bitmap goes back in before the DC is deleted, since GDI does not delete a
        // bitmap that is still selected into a DC.
        SelectObject(m_image, m_previous);
        DeleteDC(m_image);
        DeleteObject(m_bitmap);
        // A null m_image tells WindowProc that there is no copy to show; later paints then fall to
        // DefWindowProcW and the class background.
        m_image = nullptr;
        m_bitmap = nullptr;
    }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<ActivationFloor*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // Returning 1 reports the background as erased. Without it the window would first be
        // filled with the button colour and then painted over by the copy.
        if (self && message == WM_ERASEBKGND && self->m_image) return 1;
        if (self && message == WM_PAINT && self->m_image) {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            BitBlt(dc, 0, 0, self->m_area.right - self->m_area.left, self->m_area.bottom - self->m_area.top,
                   self->m_image, 0, 0, SRCCOPY);
            EndPaint(window, &paint);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
    RECT m_area{};
    HBITMAP m_bitmap = nullptr;
    HDC m_image = nullptr;
    HGDIOBJ m_previous = nullptr;
};

// One side's rounds: each posts Start, runs the messages until the window covers the desktop
// and nothing waits to be painted, then stops. Appends "ms before picking peak after" lines.
int RunSide(bool floorSide, int rounds, const std::wstring& file) {
    std::unique_ptr<ActivationFloor> floor;
    std::unique_ptr<TMainForm> form;
    std::function<void()> start, stop;
    std::function<bool()> covers;
    // Only the side being measured is built, so the other one's window and memory add nothing to
    // this process.
    if (floorSide) {
        floor = std::make_unique<ActivationFloor>();
        start = [&] { floor->Start(); };
        stop = [&] { floor->Stop(); };
        covers = [&] { return floor->Covers(); };
    } else {
        Application.Initialize();
        Application.SetTitle("Tinctora");
        form = std::make_unique<TMainForm>();
        form->Show();
        Options.AutoCopy = 0;
        // One button both starts and stops, so start and stop make the same click and its meaning
        // depends on the state the form is in.
        start = [&] { form->btnStartStop.Click(); };
        stop = [&] { form->btnStartStop.Click(); };
        covers = [&] { return form->WindowState() == TWindowState::wsMaximized; };
    }
    HWND target = PostTarget(&start);
    Flush();
    FILE* out = _wfopen(file.c_str(), L"a");
    if (!out) return 1;
    // One pass more than asked for: with 5 rounds there are 6 passes, and pass 0 writes no line.
    for (int round = 0; round < rounds + 1; ++round) {
        // The pause and the Flush let work left over from the previous stop finish before the
        // memory is read and the clock starts.
        Sleep(50);
        Flush();
        Memory before = ProcessMemory();
        auto begin = Clock::now();
        PostMessageW(target, WM_APP, 0, 0);
        // One Flush takes the posted WM_APP, runs start from it and goes on until the paints it
        // caused are done, so covers() is asked only after painting. If the window has not covered
        // the desktop, the loop tries again for up to ten seconds.
        do {
            Flush();
        } while (!covers() && Clock::now() - begin < std::chrono::seconds(10));
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
        // Read before stop(), while the screen image is still held, and after the time is taken,
        // so that the query does not count in it.
        Memory picking = ProcessMemory();
        stop();
        Flush();
        Memory after = ProcessMemory();
        // By now stop() has run, so covers() has to be false; a round whose window still covers
        // the desktop is left out.
        if (!covers() && round > 0)  // the first round warms up
            std::fprintf(out, "%s %.3f %.2f %.2f %.2f %.2f\n", floorSide ? "floor" : "ours", ms, before.WorkingSet,
                         picking.WorkingSet, picking.Peak, after.WorkingSet);
    }
    std::fclose(out);
    DestroyWindow(target);
    return 0;
}

// The results of one side from all its processes. The five vectors grow together, so one index
// means the same round in each.
struct Side {
    std::vector<double> Ms, Before, Picking, Peak, After;
};

}  // namespace

int main(int argc, char** argv) {
    // Three arguments mean a child process that measures one side. With fewer, the program is the
    // parent: it starts the children in turn, waits for each, then reads their shared file. Any
    // side name other than "floor" runs ours.
    if (argc == 4) {
        std::string side = argv[1];
        std::wstring file(argv[3], argv[3] + std::strlen(argv[3]));
        return RunSide(side == "floor", std::max(1, std::atoi(argv[2])), file);
    }
    // Text that is not a number gives 0 from atoi and is raised to 1. The defaults, 3 processes of
    // 5 rounds, give 6 children and 15 starts a side.
    int processes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    wchar_t exe[MAX_PATH], temp[MAX_PATH];
    GetModuleFileNameW(nullptr, exe, MAX_PATH);
    GetTempPathW(MAX_PATH, temp);
    std::wstring file = std::wstring(temp) + L"activation-bench-" + std::to_wstring(GetCurrentProcessId()) + L".txt";
    // The children append, so lines left in a file of the same name would mix with this run's.
    DeleteFileW(file.c_str());
    for (int process = 0; process < 2 * processes; ++process) {
        const char* side = process % 2 ? "ours" : "floor";
        std::string fileName(file.begin(), file.end());
        std::string commandLine =
            std::string("activation_bench ") + side + " " + std::to_string(rounds) + " \"" + fileName + "\"";
        std::wstring wideCommand(commandLine.begin(), commandLine.end());
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION child{};
        // CreateProcessW may write into the command line, hence the writable buffer. The quotes
        // around the file name keep a path with spaces as one argument, so the child still sees
        // argc 4.
        if (!CreateProcessW(exe, wideCommand.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &child)) {
            std::fprintf(stderr, "cannot start the %s side\n", side);
            return 1;
        }
        // Waiting here keeps the children from running side by side and disturbing each other's
        // times. The exit code is not read; a side that wrote nothing is noticed by the empty
        // check further down.
        WaitForSingleObject(child.hProcess, 120000);
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    }
    Side floor, ours;
    std::string fileName(file.begin(), file.end());
    FILE* in = std::fopen(fileName.c_str(), "r");
    if (!in) {
        std::fprintf(stderr, "no results\n");
        return 1;
    }
    char name[16];
    double ms, before, picking, peak, after;
    // The width 15 leaves room for the terminating null in name. Reading ends at the end of the
    // file or at the first line that does not give all six values.
    while (std::fscanf(in, "%15s %lf %lf %lf %lf %lf", name, &ms, &before, &picking, &peak, &after) == 6) {
        Side& side = std::string(name) == "floor" ? floor : ours;
        side.Ms.push_back(ms);
        side.Before.push_back(before);
        side.Picking.push_back(picking);
        side.Peak.push_back(peak);
        side.After.push_back(after);
    }
    std::fclose(in);
    DeleteFileW(file.c_str());
    // Median gives 0 for an empty list, and the ratios below would then divide by it.
    if (floor.Ms.empty() || ours.Ms.empty()) {
        std::fprintf(stderr, "a side gave no results\n");
        return 1;
    }
    RECT area = VirtualScreen();
    int width = area.right - area.left, height = area.bottom - area.top;
    // Four bytes a pixel: 1280 x 1024 x 4 is 5,242,880 bytes, or 5.0 MB. The cast makes the whole
    // product a SIZE_T.
    double image = Megabytes(static_cast<SIZE_T>(width) * height * 4);
    double oursMs = Median(ours.Ms), floorMs = Median(floor.Ms);
    std::printf("activation at %d x %d, Start until the window covers the desktop and has painted,\n", width, height);
    std::printf("median of %zu starts in %d processes a side; one 32-bit image is %.1f MB\n", ours.Ms.size(), processes,
                image);
    std::printf("                                   ours      floor   ratio   goal\n");
    // The goal is only printed beside the ratio; missing it does not change the exit code.
    std::printf("  time (ms)                    %9.1f  %9.1f  %6.2f   %s\n", oursMs, floorMs, oursMs / floorMs,
                width == 1280 && height == 1024 ? "1.3, and under 50 ms" : "1.1 on a large screen");
    auto memoryLine = [&](const char* what, double oursValue, double floorValue) {
        std::printf("  %-28s %9.1f  %9.1f  %6.2f\n", what, oursValue, floorValue, oursValue / floorValue);
    };
    memoryLine("working set before (MB)", Median(ours.Before), Median(floor.Before));
    memoryLine("working set picking (MB)", Median(ours.Picking), Median(floor.Picking));
    memoryLine("peak working set (MB)", Median(ours.Peak), Median(floor.Peak));
    memoryLine("working set after Stop (MB)", Median(ours.After), Median(floor.After));
    // Memory growth counted in screen images: with an image of 5.0 MB, going from 20 MB before to
    // 30 MB while picking prints 2.00.
    std::printf("  picking holds %.2f images more than before (floor %.2f); at its peak %.2f (floor %.2f); goal 2\n",
                (Median(ours.Picking) - Median(ours.Before)) / image,
                (Median(floor.Picking) - Median(floor.Before)) / image,
                (Median(ours.Peak) - Median(ours.Before)) / image, (Median(floor.Peak) - Median(floor.Before)) / image);
    return 0;
}
