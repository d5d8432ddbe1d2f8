/*
 * Drives the desktop round the tested window with injected mouse and key events, and reads the
 * outcome back from window handles, thread focus, the clipboard, the global atom table and screen
 * pixels. Input and focus changes take effect some time after the call that asks for them, so the
 * methods act first and then poll with WaitUntil for a visible result. The dialog's controls are
 * found by their designed position: a panel point is turned into a screen point, and the same
 * conversion serves both the clicks and the search for the child window there. Tick and dot states
 * come from pixels, so the dialog has to be uncovered when they are read.
 */
#include "DialogDriver.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "core/ShortCut.h"

namespace e2e {

namespace {
constexpr wchar_t kFocusClass[] = L"TinctoraTestFocus";
// An application's hot-key ids must lie between 0x0000 and 0xBFFF. Held keys count up from here,
// well below kProbeId.
constexpr int kFirstHeldId = 0x100;
constexpr int kProbeId = 0xBF00;
constexpr int kBoxSize = 13;  // the check box's box and the radio button's circle

std::string AtomName(int number) { return "tcrHotKey" + std::to_string(number); }

RECT ScreenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

POINT CentreOf(HWND window) {
    RECT rect = ScreenRectOf(window);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Sums the three channel differences, giving 0 to 765. White against RGB(240, 240, 240) gives 45,
// which stays under the limit of 60 in ReadMark.
int Difference(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}
}  // namespace

FocusWindow::FocusWindow(POINT at) {
    // Runs once per process, because registering the same class name a second time would fail;
    // later windows reuse the class.
    static bool registered = [] {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
        windowClass.lpszClassName = kFocusClass;
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
    // The last argument hands this object to WindowProc, which picks it up in WM_NCCREATE.
    m_window = CreateWindowExW(0, kFocusClass, L"focus", WS_POPUP | WS_BORDER, at.x, at.y, 120, 40, nullptr, nullptr,
                               GetModuleHandleW(nullptr), this);
    ShowWindow(m_window, SW_SHOW);
}

FocusWindow::~FocusWindow() {
    // The ids belong to this window handle, so they are given back while the handle still exists.
    for (int id : m_heldIds) UnregisterHotKey(m_window, id);
    if (m_window) DestroyWindow(m_window);
}

// Each poll checks before it asks: a request returns false, and only the next poll can confirm it.
// GetFocus sees just the calling thread's focus, so this has to run on the thread that created the
// window.
bool FocusWindow::TakeFocus() {
    return WaitUntil([this] {
        if (GetForegroundWindow() == m_window && GetFocus() == m_window) return true;
        SetWindowPos(m_window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
        SetForegroundWindow(m_window);
        SetFocus(m_window);
        return false;
    });
}

bool FocusWindow::HoldHotKey(std::uint16_t shortCut) {
    // The id comes from the number of keys held: 0x100 for the first, 0x101 for the second. A
    // refused registration adds nothing to the list, so the next try takes the same id.
    int id = kFirstHeldId + static_cast<int>(m_heldIds.size());
    if (!RegisterHotKey(m_window, id, ShortCutToModifiers(shortCut), ShortCutToKey(shortCut))) return false;
    m_heldIds.push_back(id);
    return true;
}

LRESULT CALLBACK FocusWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        // Stores the object and then falls through to DefWindowProcW, whose answer to WM_NCCREATE
        // lets the creation go on. Messages that arrive before this one find a null pointer, hence
        // the test of self below.
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    }
    auto* self = reinterpret_cast<FocusWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_HOTKEY && self) {
        // WM_HOTKEY is posted, so the count rises only when the window's thread dispatches its
        // messages.
        ++self->m_hotKeys;
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void ClickAt(POINT screenPoint) {
    MovePointer(screenPoint);
    INPUT inputs[2]{};
    for (INPUT& input : inputs) {
        input.type = INPUT_MOUSE;
        // Absolute coordinates spread the primary screen over 65536 steps, and the added 1 makes
        // up for rounding down. On a screen 1920 wide, x = 100 gives 3413, which converts back to
        // 99.99 and would be cut to 99; 3414 converts back to 100.02.
        input.mi.dx = MulDiv(screenPoint.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
        input.mi.dy = MulDiv(screenPoint.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    // One call for both events keeps other input from slipping in between press and release.
    SendInput(2, inputs, sizeof(INPUT));
}

namespace {
struct ModifierKey {
    std::uint16_t Bit;
    WORD Key;
};
// Pressing, checking and releasing all walk this table, so a modifier's bit and key are stated in
// one place.
constexpr ModifierKey kModifierKeys[] = {
    {kShortCutCtrl, VK_CONTROL}, {kShortCutShift, VK_SHIFT}, {kShortCutAlt, VK_MENU}};

void SendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof input);
}

// The high bit means the key is down now; the low bit, about earlier presses, is masked out.
bool KeyIsDown(WORD key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

// Looks only at the modifiers the word asks for; a word without modifiers passes at once.
bool ModifiersDown(std::uint16_t shortCut) {
    for (const ModifierKey& modifier : kModifierKeys) {
        if ((shortCut & modifier.Bit) && !KeyIsDown(modifier.Key)) return false;
    }
    return true;
}

void ReleaseModifiers() {
    for (const ModifierKey& modifier : kModifierKeys) {
        if (KeyIsDown(modifier.Key)) SendKey(modifier.Key, true);
    }
}
}  // namespace

bool PressShortCut(std::uint16_t shortCut, const std::function<bool()>& seen) {
    const WORD key = static_cast<WORD>(ShortCutToKey(shortCut));
    constexpr int kAttempts = 3;
    // Left only through the returns below, after at most kAttempts presses.
    for (int attempt = 1;; ++attempt) {
        // Start from a keyboard with no modifier down, whatever an earlier step left behind.
        ReleaseModifiers();
        for (const ModifierKey& modifier : kModifierKeys) {
            if (shortCut & modifier.Bit) SendKey(modifier.Key, false);
        }
        // The key is sent even when this wait fails; the failure is remembered and, with `seen`,
        // permits another attempt.
        bool held = WaitUntil([&] { return ModifiersDown(shortCut); }, 2000ms);
        SendKey(key, false);
        SendKey(key, true);
        // Without a condition the result says only that the modifiers were down before the key,
        // not that the program reacted.
        if (!seen) {
            ReleaseModifiers();
            return held;
        }
        // The modifiers stay down until the program has acted on the key. Wine brings its key
        // state in line with the X server's keyboard, which never sees injected keys, when an X
        // window gains the focus or the pointer; a modifier released that way before the key
        // went down makes another shortcut. Only then is the press repeated.
        bool lost = !held;
        bool shown = WaitUntil([&] {
            if (seen()) return true;
            // Stays true once set: a modifier found up in one poll counts as lost even if a later
            // poll finds it down.
            lost = lost || !ModifiersDown(shortCut);
            return false;
        });
        // Comes before every exit below, so no modifier is left down for the next step of a test.
        ReleaseModifiers();
        if (shown) return true;
        // With the modifiers held throughout, a missing reaction is a real result and is reported
        // without pressing again.
        if (!lost || attempt == kAttempts) return false;
        std::fprintf(stderr,
                     "note: a modifier of shortcut %u was released by the system before the key acted; "
                     "pressing it again\n",
                     shortCut);
    }
}

std::vector<std::string> HotKeyAtomsPresent(int last) {
    std::vector<std::string> present;
    for (int number = 0; number <= last; ++number) {
        // Finding an atom does not raise its reference count, so looking does not keep it alive.
        if (GlobalFindAtomA(AtomName(number).c_str()) != 0) present.push_back(AtomName(number));
    }
    return present;
}

void DeleteHotKeyAtoms(int last) {
    for (int number = 0; number <= last; ++number) {
        // Global atoms are counted by reference and each deletion takes off one, so the name is
        // looked up again until it is gone. The limit of 100 ends the loop for an atom that stays.
        for (int reference = 0; reference < 100; ++reference) {
            ATOM atom = GlobalFindAtomA(AtomName(number).c_str());
            if (atom == 0) break;
            GlobalDeleteAtom(atom);
        }
    }
}

bool HotKeyIsFree(std::uint16_t shortCut) {
    // Registration fails while any window or thread holds the combination, a FocusWindow of the
    // test included. The null window ties the probe to the calling thread.
    if (!RegisterHotKey(nullptr, kProbeId, ShortCutToModifiers(shortCut), ShortCutToKey(shortCut))) return false;
    UnregisterHotKey(nullptr, kProbeId);
    return true;
}

bool ReturnedToMessageLoop(HWND window) {
    DWORD_PTR result = 0;
    // WM_NULL asks for no action, so its reply value is ignored. A zero return means that ten
    // seconds passed or the send failed, for instance because the window is gone.
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result) != 0;
}

bool ClipboardChangedTo(DWORD sequence, const std::string& expected) {
    if (GetClipboardSequenceNumber() == sequence) return false;
    std::optional<std::string> text = ClipboardText();
    // Unreadable or different text counts as not yet, so WaitForClipboard goes on polling until
    // its deadline.
    return text && *text == expected;
}

bool WaitForClipboard(DWORD sequence, const std::string& expected) {
    return WaitUntil([&] { return ClipboardChangedTo(sequence, expected); });
}

std::vector<HWND> TopLevelWindows(DWORD processId) {
    struct Search {
        DWORD ProcessId;
        std::vector<HWND> Found;
    } search{processId, {}};
    // EnumWindows returns only after the last callback, so passing the address of the local search
    // is enough. Returning TRUE keeps the enumeration going past a match.
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search->ProcessId && IsWindowVisible(window)) search->Found.push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::wstring ClassOf(HWND window) {
    // A failed call leaves the name empty, and a class name over 63 characters is cut.
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

bool ShowsMessageBox(DWORD processId) {
    for (HWND window : TopLevelWindows(processId)) {
        // This is the system's dialog class, so any visible top-level dialog of that class counts,
        // not just a message box.
        if (ClassOf(window) == L"#32770") return true;
    }
    return false;
}

HWND FocusOf(HWND window) {
    GUITHREADINFO info{};
    // The structure's size has to be set before the call, or the call fails. GetFocus would not do
    // here, as it does not see another thread's focus.
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

// The OK button, designed at (125, 304), becomes (126, 325) in the window before the conversion to
// the screen.
POINT OptionsDialog::PanelPoint(POINT designed) const { return WindowPoint(POINT{1 + designed.x, 21 + designed.y}); }

POINT OptionsDialog::WindowPoint(POINT point) const {
    ClientToScreen(m_window, &point);
    return point;
}

HWND OptionsDialog::ChildAt(POINT designed) const {
    POINT screen = PanelPoint(designed);
    HWND window = m_window;
    // ChildWindowFromPointEx looks only at direct children, so each pass goes one level deeper.
    // The point is converted afresh from the screen because every window has its own origin.
    // Hidden children are skipped, disabled ones are found, and a spot with no child yields the
    // window reached so far, possibly the dialog itself.
    for (;;) {
        POINT local = screen;
        ScreenToClient(window, &local);
        HWND child = ChildWindowFromPointEx(window, local, CWP_SKIPINVISIBLE);
        if (!child || child == window) return window;
        window = child;
    }
}

HWND OptionsDialog::AutoCopyCheck() const { return ChildAt(options_layout::kCheckBox); }
HWND OptionsDialog::AutoCopyGroup() const { return ChildAt(options_layout::kAutoCopyGroup); }
HWND OptionsDialog::ShortCutGroup() const { return ChildAt(options_layout::kShortCutGroup); }
HWND OptionsDialog::CustomFormatRadio() const { return ChildAt(options_layout::kCustomFormatRadio); }
HWND OptionsDialog::LastFormatRadio() const { return ChildAt(options_layout::kLastFormatRadio); }
HWND OptionsDialog::TemplateEdit() const { return ChildAt(options_layout::kTemplateEdit); }
HWND OptionsDialog::StartStopKey() const { return ChildAt(options_layout::kStartStopKey); }
HWND OptionsDialog::CopyKey() const { return ChildAt(options_layout::kCopyKey); }

namespace {
// The colours of the control's box as the screen shows them, read in one go.
std::vector<COLORREF> BoxPixels(RECT box) {
    int width = box.right - box.left, height = box.bottom - box.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height stores the rows from the top down, so pixel (x, y) is at y * width + x, as
    // ReadMark expects. At 32 bits a pixel the rows have no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
    // GDI may batch drawing calls; the copy must be finished before the bits are read directly.
    GdiFlush();
    std::vector<COLORREF> colors;
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    for (int i = 0; i < width * height; ++i) {
        // The bitmap holds red in the higher byte and COLORREF in the lowest: 0x001074C0 becomes
        // 0x00C07410.
        colors.push_back(RGB((pixels[i] >> 16) & 0xFF, (pixels[i] >> 8) & 0xFF, pixels[i] & 0xFF));
    }
    // A bitmap cannot be deleted properly while it is selected into a device context, so the old
    // one goes back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return colors;
}

// Whether the box of a check box or radio button shows its mark; nothing while the box is not
// drawn yet. The box sits at the left, centred in height, framed in the button shadow colour. The
// tick and the dot cross its centre and neither reaches the point three pixels below its top edge
// in the middle, which shows the face colour (white, or grey when disabled).
std::optional<bool> ReadMark(HWND control) {
    RECT rect = ScreenRectOf(control);
    // A control 17 pixels high puts the box 2 pixels below its top.
    int top = rect.top + (rect.bottom - rect.top - kBoxSize) / 2;
    std::vector<COLORREF> box = BoxPixels(RECT{rect.left, top, rect.left + kBoxSize, top + kBoxSize});
    auto at = [&](int x, int y) { return box[static_cast<size_t>(y) * kBoxSize + x]; };
    const COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
    // Tests the middle of the left and right edges, (0, 6) and (12, 6); if either lacks the frame
    // colour, there is no answer yet.
    if (at(0, kBoxSize / 2) != frame || at(kBoxSize - 1, kBoxSize / 2) != frame) return std::nullopt;
    COLORREF face = at(kBoxSize / 2, 3);
    // Scans the nine pixels from (5, 5) to (7, 7). One that clearly differs from the face at (6,
    // 3) is enough, so a thin or slanted stroke is still found.
    for (int y = kBoxSize / 2 - 1; y <= kBoxSize / 2 + 1; ++y) {
        for (int x = kBoxSize / 2 - 1; x <= kBoxSize / 2 + 1; ++x) {
            if (Difference(at(x, y), face) > 60) return true;
        }
    }
    return false;
}
}  // namespace

bool OptionsDialog::MarkShown(HWND control) const {
    std::optional<bool> shown;
    // Waits only for the box to be drawn, not for a mark to appear: a drawn, empty box ends the
    // wait at once with false. A box still unreadable after two seconds also gives false.
    WaitUntil([&] { return (shown = ReadMark(control)).has_value(); }, 2000ms);
    return shown.value_or(false);
}

bool OptionsDialog::Ticked() const { return MarkShown(AutoCopyCheck()); }
bool OptionsDialog::Selected(HWND radio) const { return MarkShown(radio); }

WORD OptionsDialog::HotKeyValue(HWND hotKeyControl) const {
    DWORD_PTR result = 0;
    // If the control does not answer in time, result stays 0, the same value as for an empty
    // control. Ctrl+A reads as 0x0241.
    SendMessageTimeoutW(hotKeyControl, HKM_GETHOTKEY, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
    return static_cast<WORD>(result);
}

std::string OptionsDialog::TemplateText() const { return WindowText(TemplateEdit()); }

void OptionsDialog::ClickCheckBox() const { ClickAt(PanelPoint(options_layout::kCheckBox)); }
void OptionsDialog::ClickRadio(HWND radio) const {
    RECT rect = ScreenRectOf(radio);
    // Aims at the circle, six pixels in from the left edge, rather than at the middle of the whole
    // control.
    ClickAt(POINT{rect.left + kBoxSize / 2, (rect.top + rect.bottom) / 2});
}
void OptionsDialog::ClickOK() const { ClickAt(PanelPoint(options_layout::kOK)); }
void OptionsDialog::ClickCancel() const { ClickAt(PanelPoint(options_layout::kCancel)); }
// The close image lies in the title bar outside the panel, so its point takes no panel offset.
void OptionsDialog::ClickCloseImage() const { ClickAt(WindowPoint(options_layout::kCloseImage)); }

bool OptionsDialog::FocusControl(HWND control) const {
    ClickAt(CentreOf(control));
    // Asks the dialog's own thread for its focus, since the control belongs to another process.
    return WaitUntil([&] { return FocusOf(m_window) == control; });
}

}  // namespace e2e
