/*
 * Flattens registry trees and folders into sorted maps from a name to a short text that stands for
 * the content, so two states can be compared entry by entry. RegistrySnapshot and FileSnapshot
 * choose the roots and pass one map down through the recursive AddKey and AddFiles, which add to
 * it as they go and pass over what they cannot open. Differences works on two finished maps alone
 * and touches neither registry nor disk.
 */
#include "SystemSnapshot.h"

#include <shlobj.h>

#include <functional>

#include "Driver.h"

namespace e2e {
namespace {

std::string Digest(DWORD type, const std::vector<BYTE>& data) {
    // FNV-1a: enough to see a change, and short.
    std::uint64_t hash = 1469598103934665603ull;
    for (BYTE byte : data) hash = (hash ^ byte) * 1099511628211ull;
    // Type and size stand beside the hash, so a change of type alone shows even when the bytes
    // stay the same: a four-byte REG_DWORD gives "4:4:" and then the hash.
    return std::to_string(type) + ":" + std::to_string(data.size()) + ":" + std::to_string(hash);
}

// The path is relative to the parent handle and is what gets opened, while the name carries the
// readable root label and is what gets recorded.
void AddKey(HKEY parent, const std::wstring& path, const std::string& name, std::map<std::string, std::string>& out) {
    // Wine keeps state of its own there (input settings it syncs from the display, for one),
    // which changes whatever program runs; Windows has no such key.
    if (lstrcmpiW(path.c_str(), L"Software\\Wine") == 0) return;
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
    // The key has an entry of its own, so a new key without values still shows as a difference.
    out[name] = "key";
    // A value name has at most 16383 characters, so this buffer with room for the terminator never
    // needs to grow; the data buffer may.
    std::vector<wchar_t> valueName(16384);
    std::vector<BYTE> data(1 << 16);
    for (DWORD index = 0;; ++index) {
        // Both lengths are overwritten by the call and must be set to the full capacity again on
        // each pass.
        DWORD nameLength = static_cast<DWORD>(valueName.size());
        DWORD dataLength = static_cast<DWORD>(data.size());
        DWORD type = 0;
        LONG result =
            RegEnumValueW(key, index, valueName.data(), &nameLength, nullptr, &type, data.data(), &dataLength);
        if (result == ERROR_MORE_DATA) {
            // The call has put the needed size in dataLength. Stepping the index back cancels the
            // loop's increment, so the same value is read again; at index 0 it wraps round and
            // returns to 0.
            data.resize(dataLength);
            --index;
            continue;
        }
        if (result != ERROR_SUCCESS) break;
        // The doubled backslash keeps a value apart from a subkey of the same name: value A is
        // "HKCU\\A", key A is "HKCU\A".
        out[name + "\\\\" + Narrow(std::wstring(valueName.data(), nameLength))] =
            Digest(type, std::vector<BYTE>(data.begin(), data.begin() + dataLength));
    }
    std::vector<std::wstring> children;
    for (DWORD index = 0;; ++index) {
        // Key names are limited to 255 characters, which leaves room for the terminator.
        wchar_t child[256];
        DWORD length = 256;
        if (RegEnumKeyExW(key, index, child, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        children.emplace_back(child, length);
    }
    // Closed before the recursion, so only one key is open at a time however deep the tree goes.
    RegCloseKey(key);
    for (const std::wstring& child : children) {
        AddKey(parent, path.empty() ? child : path + L"\\" + child, name + "\\" + Narrow(child), out);
    }
}

void AddFiles(const std::wstring& folder, const std::wstring& excluded, bool recurse,
              std::map<std::string, std::string>& out) {
    if (!excluded.empty() && lstrcmpiW(folder.c_str(), excluded.c_str()) == 0) return;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    std::vector<std::wstring> folders;
    do {
        std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        std::wstring path = folder + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // Links into the Unix file system (the user's home folders under Wine) lead outside.
            if (recurse && !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) folders.push_back(path);
            continue;
        }
        ULARGE_INTEGER written{{found.ftLastWriteTime.dwLowDateTime, found.ftLastWriteTime.dwHighDateTime}};
        out[Narrow(path)] = std::to_string(found.nFileSizeLow) + "@" + std::to_string(written.QuadPart);
    } while (FindNextFileW(search, &found));
    // The subfolders were only collected above, so no search handle stays open while they are
    // walked.
    FindClose(search);
    for (const std::wstring& child : folders) AddFiles(child, excluded, recurse, out);
}

std::wstring KnownFolder(int id) {
    wchar_t path[MAX_PATH] = L"";
    SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

// Makes folder paths comparable with the excluded one and ready for joining with a single
// backslash: "C:\Temp\" becomes "C:\Temp".
std::wstring WithoutTrailingSlash(std::wstring path) {
    while (!path.empty() && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    return path;
}

}  // namespace

std::map<std::string, std::string> RegistrySnapshot() {
    std::map<std::string, std::string> out;
    AddKey(HKEY_CURRENT_USER, L"", "HKCU", out);
    AddKey(HKEY_LOCAL_MACHINE, L"Software", "HKLM\\Software", out);
    return out;
}

std::map<std::string, std::string> FileSnapshot(const std::wstring& excluded) {
    std::map<std::string, std::string> out;
    const std::wstring skip = WithoutTrailingSlash(excluded);
    AddFiles(WithoutTrailingSlash(KnownFolder(CSIDL_PROFILE)), skip, true, out);
    AddFiles(WithoutTrailingSlash(KnownFolder(CSIDL_COMMON_APPDATA)), skip, true, out);
    AddFiles(WithoutTrailingSlash(KnownFolder(CSIDL_WINDOWS)), skip, false, out);
    return out;
}

std::vector<std::string> Differences(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after) {
    std::vector<std::string> changed;
    for (const auto& [name, value] : before) {
        auto now = after.find(name);
        if (now == after.end()) changed.push_back("removed " + name);
        else if (now->second != value) changed.push_back("changed " + name);
    }
    // The first pass cannot see names that exist only afterwards; they are listed last, behind all
    // removals and changes.
    for (const auto& [name, value] : after) {
        if (!before.count(name)) changed.push_back("added " + name);
    }
    return changed;
}

}  // namespace e2e
