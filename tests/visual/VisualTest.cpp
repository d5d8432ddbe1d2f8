/*
 * Compares a rectangle of the live screen with a stored PNG, or rewrites that PNG in update mode.
 * Painting and screen output lag behind the code that causes them, so the waits here keep
 * dispatching this thread's messages: the windows tested live on the same thread and could not
 * paint during a plain sleep. The waits give up after a time limit, and a comparison that never
 * matches leaves its pictures on disk.
 */
#include "VisualTest.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/Pump.h"

namespace visual {
namespace {

using namespace std::chrono_literals;

std::wstring Widen(const std::string& text) { return std::filesystem::path(text).wstring(); }

// Empties the queue and returns at once, without waiting for new messages.
void PumpPending() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Looks at the visible top-level windows of this thread and at their descendants. The callbacks
// capture nothing, as the API needs plain function pointers, so the flag travels through the
// LPARAM.
bool NothingToPaint() {
    bool pending = false;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* found = reinterpret_cast<bool*>(data);
            // With a null rectangle and FALSE, GetUpdateRect only asks whether an update region
            // exists; it neither erases nor validates, so the WM_PAINT still comes.
            if (IsWindowVisible(window) && GetUpdateRect(window, nullptr, FALSE)) *found = true;
            EnumChildWindows(
                window,
                [](HWND child, LPARAM data) -> BOOL {
                    if (IsWindowVisible(child) && GetUpdateRect(child, nullptr, FALSE))
                        *reinterpret_cast<bool*>(data) = true;
                    return TRUE;
                },
                data);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&pending));
    return !pending;
}

std::string DpiFolder() { return std::to_string(DisplayDpi()); }

// Only the variable's presence counts: a value of 0 also turns updating on.
bool Updating() { return std::getenv("TINCTORA_UPDATE_REFERENCES") != nullptr; }

// The screen in `rect` once two captures a little apart agree.
Picture SteadyCapture(const RECT& rect) {
    Picture last = CaptureScreen(rect);
    for (auto end = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < end;) {
        PumpPending();
        // With no handles this is a sleep of at most 200 ms that ends early when a message
        // arrives.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 200, QS_ALLINPUT);
        PumpUntilPainted();
        Picture now = CaptureScreen(rect);
        if (now == last) return now;
        last = std::move(now);
    }
    // The screen never held still, for example because of an animation, so the latest capture has
    // to do.
    return last;
}

}  // namespace

UINT DisplayDpi() {
    HDC screen = GetDC(nullptr);
    UINT dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
    return dpi;
}

bool PumpUntil(const std::function<bool()>& condition) { return support::PumpUntil(condition, 5s); }

bool PumpUntilPainted() { return PumpUntil(NothingToPaint); }

// The final wait lets windows repaint for the pointer's arrival, such as a hover effect, before
// anything is captured.
void MovePointer(POINT to) {
    SetCursorPos(to.x, to.y);
    PumpUntil([&] {
        POINT now{};
        GetCursorPos(&now);
        return now.x == to.x && now.y == to.y;
    });
    PumpUntilPainted();
}

::testing::AssertionResult LooksLikeReference(const std::string& name, const RECT& rect) {
    namespace fs = std::filesystem;
    fs::path reference = fs::path(TINCTORA_VISUAL_REFERENCES) / DpiFolder() / (name + ".png");
    PumpUntilPainted();
    if (Updating()) {
        fs::create_directories(reference.parent_path());
        // Nothing is compared in this mode, so the test passes whenever the file can be written.
        if (!WritePng(reference.wstring(), SteadyCapture(rect)))
            return ::testing::AssertionFailure() << "could not write " << reference.string();
        return ::testing::AssertionSuccess() << "wrote " << reference.string();
    }
    std::optional<Picture> expected = ReadPng(reference.wstring());
    Picture actual;
    Difference difference;
    auto end = std::chrono::steady_clock::now() + 5s;
    // The match must be exact in size and in every pixel. A late paint gets about five seconds to
    // arrive, while a missing reference ends the loop after one capture, which is still needed for
    // the output below.
    do {
        actual = CaptureScreen(rect);
        if (expected && actual == *expected) return ::testing::AssertionSuccess();
        PumpPending();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    } while (expected && std::chrono::steady_clock::now() < end);

    fs::path output = fs::path(TINCTORA_VISUAL_OUTPUT) / DpiFolder();
    fs::create_directories(output);
    fs::path actualPath = output / (name + ".png");
    WritePng(actualPath.wstring(), actual);
    if (!expected) {
        return ::testing::AssertionFailure()
               << "no reference picture " << reference.string()
               << " (scripts/update-reference-images.sh makes it); the screen is in " << actualPath.string();
    }
    // Here `actual` is the last capture that failed to match, so the saved picture, the count and
    // the box all describe the same moment.
    difference = Compare(actual, *expected);
    fs::path differencePath = output / (name + ".difference.png");
    WritePng(differencePath.wstring(), difference.Image);
    std::ostringstream message;
    message << name << " at " << DisplayDpi() << " DPI: " << difference.Count << " pixels differ";
    // With unequal sizes the count covers the whole larger picture, so the two sizes tell more
    // than a box would.
    if (actual.Width != expected->Width || actual.Height != expected->Height) {
        message << " (the screen shows " << actual.Width << " by " << actual.Height << ", the reference is "
                << expected->Width << " by " << expected->Height << ")";
    } else {
        message << " in the box from (" << difference.Box.left << ", " << difference.Box.top << ") to ("
                << difference.Box.right << ", " << difference.Box.bottom << ")";
    }
    message << "; actual " << actualPath.string() << ", difference " << differencePath.string();
    return ::testing::AssertionFailure() << message.str();
}

}  // namespace visual
