/*
 * Puts a profile in place in steps, file first, then the keys, then the value, and stops at the
 * first that fails, leaving m_registered false. The two created flags remember which keys were
 * new, so the destructor removes those and leaves keys that were there before. It runs after a
 * partial registration too.
 */
#include "support/RegisteredProfile.h"

#include "win/Handles.h"

namespace support {
namespace {

struct CloseRegistryKey {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using RegistryKey = OwnedHandle<HKEY, CloseRegistryKey>;

const wchar_t kIcmKey[] = L"Software\\Microsoft\\Windows NT\\CurrentVersion\\ICM";

std::wstring ColorFolder() {
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    return std::wstring(system) + L"\\spool\\drivers\\color\\";
}

// Opens or creates a key under `parent`, telling whether it made it.
RegistryKey CreatedKey(HKEY parent, const wchar_t* name, bool& created) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    if (RegCreateKeyExW(parent, name, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, &disposition) != ERROR_SUCCESS) {
        return {};
    }
    // Written only on success; after a failure the caller's flag keeps its value, false for both
    // members.
    created = disposition == REG_CREATED_NEW_KEY;
    return RegistryKey(key);
}

RegistryKey OpenedKey(HKEY parent, const wchar_t* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, name, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return {};
    return RegistryKey(key);
}

}  // namespace

// Wine maps Z: to the Unix root by default.
std::wstring ColordProfile(const std::wstring& fileName) { return L"Z:\\usr\\share\\color\\icc\\colord\\" + fileName; }

TRegisteredProfile::TRegisteredProfile(const std::wstring& source, const std::wstring& fileName)
    : m_name(fileName), m_path(ColorFolder() + fileName) {
    if (!CopyFileW(source.c_str(), m_path.c_str(), FALSE)) return;
    const RegistryKey icm = CreatedKey(HKEY_LOCAL_MACHINE, kIcmKey, m_createdIcm);
    if (!icm) return;
    const RegistryKey monitors = CreatedKey(icm.Get(), L"mntr", m_createdMonitors);
    if (!monitors) return;
    const BYTE association[12] = {};
    m_registered =
        RegSetValueExW(monitors.Get(), m_name.c_str(), 0, REG_BINARY, association, sizeof association) == ERROR_SUCCESS;
}

// Undoes the steps from the inside out: RegDeleteKeyW refuses a key that still has subkeys, so
// "mntr" must go before its parent.
TRegisteredProfile::~TRegisteredProfile() {
    if (const RegistryKey icm = OpenedKey(HKEY_LOCAL_MACHINE, kIcmKey)) {
        if (const RegistryKey monitors = OpenedKey(icm.Get(), L"mntr")) RegDeleteValueW(monitors.Get(), m_name.c_str());
        if (m_createdMonitors) RegDeleteKeyW(icm.Get(), L"mntr");
    }
    if (m_createdIcm) RegDeleteKeyW(HKEY_LOCAL_MACHINE, kIcmKey);
    // CopyFileW carries the source's attributes over, and DeleteFileW fails on a read-only file.
    SetFileAttributesW(m_path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileW(m_path.c_str());
}

}  // namespace support
