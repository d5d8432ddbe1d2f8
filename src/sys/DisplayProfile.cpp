/*
 * Finds the colour profile file of a monitor by asking up to three system calls in turn.
 * MonitorProfilePath turns the monitor into its GDI device name and hands that to each lookup
 * until one gives a result. A lookup gives nothing when a call it needs is null or fails, which is
 * what lets the next one run. A name that is found goes through FullPath, so a bare file name gets
 * the colour folder in front. Nothing is remembered between calls.
 */
#include "sys/DisplayProfile.h"

#include <vector>

#include "win/Handles.h"
#include "win/Library.h"

namespace {

struct FreeLocalMemory {
    void operator()(wchar_t* memory) const { LocalFree(memory); }
};
// A text the system allocated with LocalAlloc for the caller, freed.
using LocalText = OwnedHandle<wchar_t*, FreeLocalMemory>;

// A profile named without a folder lies in the system's colour folder.
std::optional<std::wstring> FullPath(const std::wstring& name, const TProfileLookupCalls& calls) {
    // An empty name counts as no answer, so the next lookup still gets its turn.
    if (name.empty()) return std::nullopt;
    // A name with a slash of either kind already has a folder and is kept. A bare "a.icm" gets the
    // colour folder in front, or stays bare when that folder cannot be had.
    if (name.find_first_of(L"\\/") != std::wstring::npos || !calls.GetColorDirectoryW) return name;
    wchar_t folder[MAX_PATH] = {};
    // The size is in bytes, not characters: 260 characters of two bytes are 520.
    DWORD bytes = sizeof folder;
    if (!calls.GetColorDirectoryW(nullptr, folder, &bytes)) return name;
    return std::wstring(folder) + L"\\" + name;
}

// Needs the monitor's active display path first, because this call knows a monitor by adapter and
// source id, not by device name.
std::optional<std::wstring> FromDisplayDefault(const std::wstring& device, const TProfileLookupCalls& calls) {
    if (!calls.ColorProfileGetDisplayDefault || !calls.DisplayConfig) return std::nullopt;
    const std::optional<TDisplayPath> path = DisplayPathOf(device, *calls.DisplayConfig);
    if (!path) return std::nullopt;
    wchar_t* name = nullptr;
    const HRESULT result =
        calls.ColorProfileGetDisplayDefault(WCS_PROFILE_MANAGEMENT_SCOPE_CURRENT_USER, path->TargetAdapter,
                                            path->SourceId, CPT_ICC, kStandardDisplayColorMode, &name);
    // Owned before the result is checked, so each return below frees the text. FullPath hands back
    // a string of its own, which outlives it.
    const LocalText owned(name);
    if (FAILED(result) || !name) return std::nullopt;
    return FullPath(name, calls);
}

std::optional<std::wstring> FromWcsDefault(const std::wstring& device, const TProfileLookupCalls& calls) {
    if (!calls.WcsGetDefaultColorProfileSize || !calls.WcsGetDefaultColorProfile) return std::nullopt;
    // The colour system knows a monitor by its device id (MONITOR\...\{class}\0000).
    DISPLAY_DEVICEW monitorDevice{};
    // EnumDisplayDevicesW requires the structure's size to be set before the call.
    monitorDevice.cb = sizeof monitorDevice;
    // Index 0 is the first monitor attached to the display device.
    if (!EnumDisplayDevicesW(device.c_str(), 0, &monitorDevice, 0)) return std::nullopt;
    DWORD bytes = 0;
    // The size comes back in bytes; less than one character cannot hold a name.
    if (!calls.WcsGetDefaultColorProfileSize(WCS_PROFILE_MANAGEMENT_SCOPE_CURRENT_USER, monitorDevice.DeviceID, CPT_ICC,
                                             CPST_NONE, 0, &bytes) ||
        bytes < sizeof(wchar_t)) {
        return std::nullopt;
    }
    // One character more than reported, so the text ends in a NUL even if the call writes none: 20
    // bytes make 11 characters.
    std::vector<wchar_t> name(bytes / sizeof(wchar_t) + 1, L'\0');
    if (!calls.WcsGetDefaultColorProfile(WCS_PROFILE_MANAGEMENT_SCOPE_CURRENT_USER, monitorDevice.DeviceID, CPT_ICC,
                                         CPST_NONE, 0, bytes, name.data())) {
        return std::nullopt;
    }
    return FullPath(name.data(), calls);
}

std::optional<std::wstring> FromDeviceContext(const std::wstring& device, const TProfileLookupCalls& calls) {
    if (!calls.GetICMProfileW) return std::nullopt;
    const CreatedDC dc(CreateDCW(device.c_str(), device.c_str(), nullptr, nullptr));
    if (!dc) return std::nullopt;
    std::vector<wchar_t> name(MAX_PATH, L'\0');
    DWORD length = static_cast<DWORD>(name.size());
    // The first try has room for MAX_PATH (260) characters. A failure that leaves length at 260 or
    // less has another cause and ends the lookup; a length of 300, say, leads to a second try with
    // 300.
    if (!calls.GetICMProfileW(dc.Get(), &length, name.data())) {
        // A longer path: the call says how long.
        if (length <= name.size()) return std::nullopt;
        name.assign(length, L'\0');
        if (!calls.GetICMProfileW(dc.Get(), &length, name.data())) return std::nullopt;
    }
    // The name is read up to its first NUL, so the buffer must end in one whatever the call wrote.
    name.back() = L'\0';
    return FullPath(name.data(), calls);
}

}  // namespace

TProfileLookupCalls SystemProfileLookup() {
    TProfileLookupCalls calls;
    // Without the colour engine its four calls stay null, and the lookups that need them are
    // passed over.
    if (const std::shared_ptr<const TColorEngine> engine = ColorEngine()) {
        calls.ColorProfileGetDisplayDefault = engine->ColorProfileGetDisplayDefault;
        calls.WcsGetDefaultColorProfileSize = engine->WcsGetDefaultColorProfileSize;
        calls.WcsGetDefaultColorProfile = engine->WcsGetDefaultColorProfile;
        calls.GetColorDirectoryW = engine->GetColorDirectoryW;
    }
    // gdi32 is loaded with every program.
    Resolve(GetModuleHandleW(L"gdi32.dll"), "GetICMProfileW", calls.GetICMProfileW);
    calls.DisplayConfig = SystemDisplayConfig();
    return calls;
}

std::optional<std::wstring> MonitorProfilePath(HMONITOR monitor, const TProfileLookupCalls& calls) {
    const std::wstring device = MonitorDevice(monitor);
    if (device.empty()) return std::nullopt;
    if (std::optional<std::wstring> path = FromDisplayDefault(device, calls)) return path;
    if (std::optional<std::wstring> path = FromWcsDefault(device, calls)) return path;
    return FromDeviceContext(device, calls);
}
