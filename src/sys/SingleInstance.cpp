#include "sys/SingleInstance.h"

#include <cstdio>

#include "win/Handles.h"
#include "sys/OptionsFile.h"

namespace {
// How long a later start waits for a copy that is starting or ending, and how often it asks.
constexpr ULONGLONG kWaitForEarlierCopy = 10000;
constexpr DWORD kRetryPeriod = 100;
constexpr UINT kAnswerTimeout = 5000;

UINT BringForwardMessage() {
    static const UINT message = RegisterWindowMessageW(L"Tinctora.BringForward");
    return message;
}

// The same file reached by another spelling (letter case, a short name, a link to its folder) is
// the same file: the folder is asked for its final path, and the whole is case-folded.
std::wstring CanonicalPath(const std::wstring& path) {
    const size_t nameStart = path.find_last_of(L"\\/") + 1;
    const std::wstring folder = path.substr(0, nameStart);
    std::wstring canonical = path;
    KernelHandle handle = OwnFile(CreateFileW(folder.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                              nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (handle) {
        std::wstring final(32768, L'\0');
        DWORD length = GetFinalPathNameByHandleW(handle.Get(), final.data(), static_cast<DWORD>(final.size()),
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length > 0 && length < final.size()) canonical = final.substr(0, length) + L"\\" + path.substr(nameStart);
    }
    CharUpperBuffW(canonical.data(), static_cast<DWORD>(canonical.size()));
    return canonical;
}

// FNV-1a over the canonical path: a short name for it that a kernel object's name may hold.
std::uint64_t KeyOf(const std::wstring& optionsPath) {
    std::uint64_t hash = 14695981039346656037ull;
    for (wchar_t unit : CanonicalPath(optionsPath)) hash = (hash ^ static_cast<std::uint16_t>(unit)) * 1099511628211ull;
    return hash;
}

std::wstring MutexName(std::uint64_t key) {
    wchar_t name[32];
    std::swprintf(name, 32, L"Tinctora-%016llx", static_cast<unsigned long long>(key));
    return name;
}

// Asks every picker for the options file of `key`; true when one came forward.
bool AskEarlierCopy(const wchar_t* pickerClass, std::uint64_t key) {
    const auto low = static_cast<WPARAM>(key & 0xFFFFFFFFu);
    const auto high = static_cast<LPARAM>(key >> 32);
    for (HWND window = FindWindowExW(nullptr, nullptr, pickerClass, nullptr); window;
         window = FindWindowExW(nullptr, window, pickerClass, nullptr)) {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        // The user started this copy, which may therefore pass the foreground on to the earlier one.
        AllowSetForegroundWindow(processId);
        DWORD_PTR answer = 0;
        if (SendMessageTimeoutW(window, BringForwardMessage(), low, high, SMTO_ABORTIFHUNG | SMTO_BLOCK, kAnswerTimeout,
                                &answer) &&
            answer == static_cast<DWORD_PTR>(kCameForward)) {
            return true;
        }
    }
    return false;
}
}  // namespace

TSingleInstance::TSingleInstance(const std::wstring& optionsPath) : m_key(KeyOf(optionsPath)) {}

TSingleInstance::~TSingleInstance() {
    if (m_owned) ReleaseMutex(m_mutex.Get());
}

TStartRole TSingleInstance::Claim(const wchar_t* pickerClass) {
    m_mutex.Reset(CreateMutexW(nullptr, TRUE, MutexName(m_key).c_str()));
    // Without the mutex no copy can tell another: this one runs, as any copy could before.
    if (!m_mutex) return TStartRole::Run;
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
        m_owned = true;
        return TStartRole::Run;
    }
    // The earlier copy may still be starting (no picker yet) or ending (its picker no longer
    // answers): it is asked again until it comes forward or ends.
    const ULONGLONG deadline = GetTickCount64() + kWaitForEarlierCopy;
    for (;;) {
        if (AskEarlierCopy(pickerClass, m_key)) return TStartRole::EarlierCameForward;
        DWORD waited = WaitForSingleObject(m_mutex.Get(), kRetryPeriod);
        if (waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED) {
            m_owned = true;
            return TStartRole::Run;
        }
        if (waited == WAIT_FAILED) return TStartRole::Run;
        if (GetTickCount64() >= deadline) return TStartRole::EarlierDoesNotAnswer;
    }
}

bool IsBringForwardRequest(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != BringForwardMessage()) return false;
    static const std::uint64_t ownKey = KeyOf(OptionsPath());
    const std::uint64_t key =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(lParam)) << 32 | static_cast<std::uint32_t>(wParam);
    return key == ownKey;
}
