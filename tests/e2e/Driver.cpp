/*
 * Runs the program under test as a separate process and works it from outside through Win32 calls.
 * A Sandbox fills a throwaway folder, a Tinctora starts the executable there and finds its window,
 * and free functions send mouse and key input and read pixels, texts and the clipboard. The other
 * process answers in its own time, so waits poll through WaitUntil with a deadline. Start must
 * succeed before the window is used, because panel points count from its remembered origin. The
 * process has to end before its Sandbox is destroyed, as Windows will not delete a running
 * executable.
 */
#include "Driver.h"

#include <cstdio>
#include <initializer_list>
#include <thread>
#include <vector>

namespace e2e {

// The condition is tested before the clock, so a deadline of 0 ms still gives it one try. It runs
// on the calling thread, and the deadline does not cut short a call already under way.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline) {
    auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        // Keep our own windows (pattern windows, the clipboard) answering while we wait.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
        std::this_thread::sleep_for(10ms);
    }
}

std::wstring Widen(const std::string& text) {
    // The first call, with no buffer, asks for the length. The size is passed explicitly, so no
    // terminator is counted, and an empty text gives length 0 and an empty result.
    int length = MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), wide.data(), length);
    return wide;
}

std::string Narrow(const std::wstring& text) {
    int length =
        WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), static_cast<int>(text.size()), narrow.data(), length, nullptr,
                        nullptr);
    return narrow;
}

namespace {
std::wstring OwnDirectory() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring full(path, length);
    // Cuts before the last separator, so callers add their own: C:\t\e2e.exe gives C:\t.
    return full.substr(0, full.find_last_of(L"\\/"));
}
}  // namespace

namespace {
// Copies a folder's files and subfolders into `target`, which is made first.
void CopyTree(const std::wstring& source, const std::wstring& target) {
    // The result is ignored: a target that already exists is kept, and files of the same name in
    // it are overwritten.
    CreateDirectoryW(target.c_str(), nullptr);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((source + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::wstring name = found.cFileName;
        // Following these two entries would recurse into the same folder again or climb into its
        // parent.
        if (name == L"." || name == L"..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) CopyTree(source + L"\\" + name, target + L"\\" + name);
        else CopyFileW((source + L"\\" + name).c_str(), (target + L"\\" + name).c_str(), FALSE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Works depth first, because RemoveDirectoryW takes only an empty folder. A folder that does not
// exist is no error: the search finds nothing and the last two calls simply fail.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring path = folder + L"\\" + name;
            // DeleteFileW refuses a read-only file, so the attribute is cleared first.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(path);
            else DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        // An open search keeps the folder in use, so it is closed before the folder itself is
        // removed.
        FindClose(search);
    }
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(folder.c_str());
}

// A new folder name in `parent`, or in the temporary folder when `parent` is empty.
std::wstring FreshFolderName(const std::wstring& parent, const std::wstring& prefix) {
    // Shared by all sandboxes of this process, while the process id keeps runs at the same time
    // apart: the third folder of process 4120 ends in "4120-3".
    static int counter = 0;
    std::wstring base = parent + L"\\";
    if (parent.empty()) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // GetTempPathW already ends its path with a backslash.
        base = temp;
    }
    return base + prefix + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
}
}  // namespace

// Does not throw: failures are gathered in m_problem, and a file that cannot be copied does not
// stop the others, so a failing test can report them all.
Sandbox::Sandbox(const std::wstring& parent) : m_folder(FreshFolderName(parent, L"tinctora-e2e-")) {
    // A folder of the same name may be left from a run that was stopped: process ids come back.
    RemoveTree(m_folder);
    if (!CreateDirectoryW(m_folder.c_str(), nullptr)) {
        m_problem = "the folder could not be made (error " + std::to_string(GetLastError()) + ")";
    }
    const std::wstring source = OwnDirectory();
    for (const wchar_t* name : {L"tinctora.exe", L"color16.txt", L"help.chm"}) {
        if (!CopyFileW((source + L"\\" + name).c_str(), PathOf(name).c_str(), FALSE)) {
            m_problem += "; " + Narrow(name) + " could not be copied (error " + std::to_string(GetLastError()) + ")";
        }
    }
}

// The empty parent puts the copy in the temporary folder. CopyTree makes that folder, so it is not
// created here.
Sandbox::Sandbox(const std::wstring& prefix, const std::wstring& source) : m_folder(FreshFolderName(L"", prefix)) {
    CopyTree(source, m_folder);
}

Sandbox::~Sandbox() { RemoveTree(m_folder); }

std::wstring ProgramDirectory() { return OwnDirectory(); }

void Sandbox::WriteFile(const std::wstring& name, const std::string& bytes) const {
    // CREATE_ALWAYS replaces an existing file, and the bytes go out as given, with no line-end
    // translation.
    HANDLE file =
        CreateFileW(PathOf(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::optional<std::string> Sandbox::ReadFile(const std::wstring& name) const {
    // Sharing for writing lets the file be read while the program still has it open for writing.
    // No value means it could not be opened; an empty file gives an empty string.
    HANDLE file = CreateFileW(PathOf(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string contents;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) contents.append(buffer, read);
    CloseHandle(file);
    return contents;
}

void Sandbox::RemoveFile(const std::wstring& name) const { DeleteFileW(PathOf(name).c_str()); }

void Sandbox::MakeFolder(const std::wstring& name) const {
    // A folder cannot take the name of an existing file, so such a file goes first.
    DeleteFileW(PathOf(name).c_str());
    CreateDirectoryW(PathOf(name).c_str(), nullptr);
}

Tinctora::Tinctora(const Sandbox& sandbox) : m_sandbox(sandbox) {}

Tinctora::~Tinctora() {
    if (m_process.hProcess) {
        if (Running()) {
            TerminateProcess(m_process.hProcess, 1);
            // TerminateProcess returns before the process is gone. The wait lets it release its
            // files, so that the sandbox folder can be deleted afterwards.
            WaitForSingleObject(m_process.hProcess, 5000);
        }
        CloseHandle(m_process.hProcess);
        CloseHandle(m_process.hThread);
    }
}

bool Tinctora::Start() { return StartProcess() && WaitForMainWindow(); }

bool Tinctora::StartProcess() {
    std::wstring exe = m_sandbox.PathOf(L"tinctora.exe");
    // The quotes keep a path with spaces in one argument. The string must be a modifiable
    // variable, since CreateProcessW may write into its buffer.
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Wine was seen failing a process creation now and then, within milliseconds, before the
    // program ran at all: a few more tries, the error of the last kept for the failure message.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           m_sandbox.Folder().c_str(), &startup, &m_process)) {
            m_startError = 0;
            m_processId = m_process.dwProcessId;
            return true;
        }
        // Read before printing, which could change the last error.
        m_startError = GetLastError();
        std::fprintf(stderr, "[driver] creating the tinctora.exe process failed with error %lu\n", m_startError);
        std::this_thread::sleep_for(200ms);
    }
    return false;
}

bool Tinctora::WaitForMainWindow(std::chrono::milliseconds deadline) {
    // WaitForInputIdle returns at once under Wine: look for the window instead.
    return WaitUntil(
        [this] {
            // Assigned on each try, so m_window is null again when the wait fails. The title must
            // match exactly and the window must be visible.
            m_window = FindProcessWindow(m_processId, [](HWND window) { return WindowText(window) == "TCR"; });
            // Called for its side effect: it stores the origin while the window is still
            // unmaximized, so that points stay right once picking maximizes it.
            if (m_window) ClientToScreenPoint(0, 0);
            return m_window != nullptr;
        },
        deadline);
}

bool Tinctora::Running() const {
    // A wait of zero only asks for the state: the handle of a process is signalled once it has
    // ended, so a timeout means it still runs.
    return m_process.hProcess && WaitForSingleObject(m_process.hProcess, 0) == WAIT_TIMEOUT;
}

bool Tinctora::WaitForExit(std::chrono::milliseconds deadline) {
    // A process that was never started counts as ended, so Close succeeds then too.
    if (!m_process.hProcess) return true;
    return WaitUntil([this] { return !Running(); }, deadline);
}

bool Tinctora::Close() {
    // Posted rather than sent, so a busy program cannot block the test here; WaitForExit sets the
    // limit. The process is not killed if it stays.
    if (m_window) PostMessageW(m_window, WM_CLOSE, 0, 0);
    return WaitForExit();
}

RECT Tinctora::WindowRect() const {
    RECT rect{};
    GetWindowRect(m_window, &rect);
    return rect;
}

POINT Tinctora::ClientToScreenPoint(int x, int y) const {
    // In picking mode the picker panel stays where the window was before it was maximized.
    if (!IsZoomed(m_window)) {
        POINT origin{0, 0};
        ClientToScreen(m_window, &origin);
        // Refreshed on each call outside picking mode, so a moved window is followed. With the
        // origin at 100,80 the point 10,5 gives 110,85, and still does after maximizing.
        m_normalOrigin = origin;
    }
    return POINT{m_normalOrigin.x + x, m_normalOrigin.y + y};
}

// Goes down one level a turn, since ChildWindowFromPointEx looks at direct children only and wants
// the point in their parent's client coordinates. Where no child lies, or the point is outside,
// the window reached so far is returned, at the top level m_window itself.
HWND Tinctora::ChildAt(POINT screenPoint) const {
    HWND window = m_window;
    for (;;) {
        POINT local = screenPoint;
        ScreenToClient(window, &local);
        HWND child = ChildWindowFromPointEx(window, local, CWP_SKIPINVISIBLE);
        if (!child || child == window) return window;
        window = child;
    }
}

std::string Tinctora::TextAt(int panelX, int panelY) const { return WindowText(ChildAt(PanelPoint(panelX, panelY))); }

HWND Tinctora::WaitForWindow(const std::string& title, std::chrono::milliseconds deadline) const {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            found = FindProcessWindow(m_processId, [&](HWND window) { return WindowText(window) == title; });
            return found != nullptr;
        },
        deadline);
    return found;
}

HWND Tinctora::WaitForMessageBox(std::chrono::milliseconds deadline) const {
    HWND found = nullptr;
    WaitUntil(
        [&] {
            found = FindProcessWindow(m_processId, [](HWND window) {
                wchar_t className[16];
                GetClassNameW(window, className, 16);
                // #32770 is the system's class for dialogs, message boxes included; the title
                // tells this one from other dialogs. A longer class name is cut to 15 characters
                // and cannot match.
                return lstrcmpW(className, L"#32770") == 0 && WindowText(window) == "Tinctora";
            });
            return found != nullptr;
        },
        deadline);
    return found;
}

bool Tinctora::DismissMessageBox(HWND messageBox) {
    // Posts the command that pressing OK would give, so neither focus nor pointer position
    // matters.
    PostMessageW(messageBox, WM_COMMAND, IDOK, 0);
    return WaitUntil([&] { return !IsWindow(messageBox) || !IsWindowVisible(messageBox); });
}

std::string Tinctora::MessageBoxText(HWND messageBox) {
    // The message is the static control with the longest text (the other holds the icon).
    std::string longest;
    EnumChildWindows(
        messageBox,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t className[32];
            GetClassNameW(child, className, 32);
            std::string text = WindowText(child);
            auto* best = reinterpret_cast<std::string*>(data);
            // Only a strictly longer text replaces the best, so of equals the first stays, and a
            // box without static text gives an empty string.
            if (lstrcmpiW(className, L"Static") == 0 && text.size() > best->size()) *best = text;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&longest));
    return longest;
}

// Returns the first visible top-level window of the process that `match` accepts, or null. The
// match comes last because it may send a message and wait for the answer, which should not happen
// for other programs' windows.
HWND FindProcessWindow(DWORD processId, const std::function<bool(HWND)>& match) {
    struct Search {
        DWORD ProcessId;
        const std::function<bool(HWND)>* Match;
        HWND Found;
    } search{processId, &match, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == search->ProcessId && IsWindowVisible(window) && (*search->Match)(window)) {
                search->Found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::string WindowText(HWND window) {
    wchar_t buffer[1024];
    DWORD_PTR length = 0;
    // GetWindowTextW cannot read a control in another process, so WM_GETTEXT is sent instead. The
    // timeout keeps a hung program from hanging the test; failure then looks the same as an empty
    // text.
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000,
                             &length)) {
        return {};
    }
    // The length is the window's own answer, so it is held to the buffer less its terminator: 1500
    // becomes 1023.
    return Narrow(std::wstring(buffer, length > 1023 ? 1023 : length));
}

void MovePointer(POINT screenPoint) {
    // Absolute moves: relative ones are accelerated.
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Absolute positions run over 65536 steps a screen. The extra 1 keeps the way back from
    // truncating to the pixel before: on a 1920 wide screen x = 1 gives 34, which scales back to
    // 0.996, while 35 gives 1.025.
    input.mi.dx = MulDiv(screenPoint.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
    input.mi.dy = MulDiv(screenPoint.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof input);
    // Settles the pointer on the exact pixel, whatever rounding the scaled move left.
    SetCursorPos(screenPoint.x, screenPoint.y);
}

// Carries no position: the button acts wherever the pointer is at that moment.
void MouseButton(bool left, bool down) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = left ? (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP)
                            : (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
    SendInput(1, &input, sizeof input);
}

namespace {
// Button events that carry the point themselves: under load Wine may otherwise deliver a press
// where the pointer was before the last move.
void ButtonsAt(POINT screenPoint, std::initializer_list<DWORD> buttons) {
    std::vector<INPUT> inputs;
    for (DWORD button : buttons) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dx = MulDiv(screenPoint.x, 65536, GetSystemMetrics(SM_CXSCREEN)) + 1;
        input.mi.dy = MulDiv(screenPoint.y, 65536, GetSystemMetrics(SM_CYSCREEN)) + 1;
        input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
        inputs.push_back(input);
    }
    // Sent in one call, so no other input can come between the events of a click.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}
}  // namespace

void MouseButtonAt(POINT screenPoint, bool left, bool down) {
    // The cast is needed because an initializer list allows no narrowing from int to DWORD for a
    // value chosen at run time.
    ButtonsAt(screenPoint, {static_cast<DWORD>(left ? (down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP)
                                                    : (down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP))});
}

void Click(POINT screenPoint, bool left) {
    MovePointer(screenPoint);
    if (left) ButtonsAt(screenPoint, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    else ButtonsAt(screenPoint, {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
}

void DoubleClick(POINT screenPoint) {
    MovePointer(screenPoint);
    // Both clicks go in one batch at one point, so they stay within the system's double-click time
    // and distance.
    ButtonsAt(screenPoint, {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
}

void KeyPress(WORD virtualKey, bool ctrl, bool shift, bool alt) {
    std::vector<INPUT> inputs;
    auto key = [&](WORD code, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = code;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    // Modifiers go down before the key and come up after it in reverse order: Ctrl+Shift+A is
    // Ctrl, Shift, A down, then A, Shift, Ctrl up. None is left held for the next input.
    if (ctrl) key(VK_CONTROL, false);
    if (shift) key(VK_SHIFT, false);
    if (alt) key(VK_MENU, false);
    key(virtualKey, false);
    key(virtualKey, true);
    if (alt) key(VK_MENU, true);
    if (shift) key(VK_SHIFT, true);
    if (ctrl) key(VK_CONTROL, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

COLORREF ScreenPixel(POINT screenPoint) {
    // The device context of the whole screen gives what is visible at the point, whichever
    // program's window lies there. A point off the screen gives CLR_INVALID.
    HDC screen = GetDC(nullptr);
    COLORREF color = GetPixel(screen, screenPoint.x, screenPoint.y);
    ReleaseDC(nullptr, screen);
    return color;
}

// No value means the clipboard could not be opened or holds no readable text, which differs from
// an empty text. The data belongs to the clipboard, so it is copied and unlocked but not freed.
std::optional<std::string> ClipboardText() {
    std::optional<std::string> text;
    if (!OpenClipboard(nullptr)) return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = std::string(bytes);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

bool SetClipboardText(const std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    // Drops the old contents in every format, so that no other format of the earlier data stays
    // beside the new text.
    EmptyClipboard();
    // The clipboard requires movable memory, and CF_TEXT ends at a null byte, hence the extra one.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    if (memory) {
        memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
        GlobalUnlock(memory);
        // Once SetClipboardData succeeds the system owns the memory, so it is freed here only on
        // failure.
        if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
    }
    CloseClipboard();
    return memory != nullptr;
}

}  // namespace e2e
