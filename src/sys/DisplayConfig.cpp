/*
 * Finds the display path behind a monitor and tells whether that monitor shows HDR. The monitor
 * gives its GDI device name, the name is matched against the active paths, and the path's target
 * is asked for its colour state. The system calls come in as a table, so a caller chooses which
 * ones are used.
 */
#include "sys/DisplayConfig.h"

#include <vector>

#include "win/Library.h"

namespace {

TDisplayConfigCalls Load() {
    // user32 is loaded with every program; only its newer exports are looked up.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    TDisplayConfigCalls calls;
    if (!Resolve(user32, "GetDisplayConfigBufferSizes", calls.GetDisplayConfigBufferSizes) ||
        !Resolve(user32, "QueryDisplayConfig", calls.QueryDisplayConfig) ||
        !Resolve(user32, "DisplayConfigGetDeviceInfo", calls.DisplayConfigGetDeviceInfo)) {
        // A partial set is discarded, so testing one pointer in SystemDisplayConfig answers for
        // all three.
        return {};
    }
    return calls;
}

}  // namespace

const TDisplayConfigCalls* SystemDisplayConfig() {
    static const TDisplayConfigCalls calls = Load();
    return calls.QueryDisplayConfig ? &calls : nullptr;
}

std::optional<TDisplayPath> DisplayPathOf(const std::wstring& gdiDevice, const TDisplayConfigCalls& calls) {
    std::vector<DISPLAYCONFIG_PATH_INFO> paths;
    std::vector<DISPLAYCONFIG_MODE_INFO> modes;
    // This starting value lets the loop run its first attempt; a third short buffer ends in no
    // path.
    LONG result = ERROR_INSUFFICIENT_BUFFER;
    // The configuration may change between asking its size and reading it: then ask again.
    for (int attempt = 0; attempt < 3 && result == ERROR_INSUFFICIENT_BUFFER; ++attempt) {
        UINT32 pathCount = 0, modeCount = 0;
        if (calls.GetDisplayConfigBufferSizes(QDC_ONLY_ACTIVE_PATHS, &pathCount, &modeCount) != ERROR_SUCCESS) {
            return std::nullopt;
        }
        paths.resize(pathCount);
        modes.resize(modeCount);
        result = calls.QueryDisplayConfig(QDC_ONLY_ACTIVE_PATHS, &pathCount, paths.data(), &modeCount, modes.data(),
                                          nullptr);
        // The query writes back how many paths it filled, which can be fewer than the buffer
        // holds; the empty tail is cut off.
        paths.resize(pathCount);
    }
    if (result != ERROR_SUCCESS) return std::nullopt;
    for (const DISPLAYCONFIG_PATH_INFO& path : paths) {
        DISPLAYCONFIG_SOURCE_DEVICE_NAME source{};
        source.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME;
        source.header.size = sizeof source;
        source.header.adapterId = path.sourceInfo.adapterId;
        source.header.id = path.sourceInfo.id;
        if (calls.DisplayConfigGetDeviceInfo(&source.header) != ERROR_SUCCESS) continue;
        // Compared without regard to case. The first match wins, so a source shown on several
        // targets yields the first target listed.
        if (CompareStringOrdinal(source.viewGdiDeviceName, -1, gdiDevice.c_str(), -1, TRUE) != CSTR_EQUAL) continue;
        return TDisplayPath{path.sourceInfo.adapterId, path.sourceInfo.id, path.targetInfo.adapterId,
                            path.targetInfo.id};
    }
    return std::nullopt;
}

std::wstring MonitorDevice(HMONITOR monitor) {
    MONITORINFOEXW info{};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(monitor, &info)) return {};
    return info.szDevice;
}

// A missing table, an unmatched monitor or a failed query all count as not HDR.
bool MonitorShowsHdr(HMONITOR monitor, const TDisplayConfigCalls* calls) {
    if (!calls) return false;
    const std::optional<TDisplayPath> path = DisplayPathOf(MonitorDevice(monitor), *calls);
    if (!path) return false;
    DISPLAYCONFIG_GET_ADVANCED_COLOR_INFO color{};
    color.header.type = DISPLAYCONFIG_DEVICE_INFO_GET_ADVANCED_COLOR_INFO;
    color.header.size = sizeof color;
    // The colour state belongs to the target, whereas the device name was asked of the source.
    color.header.adapterId = path->TargetAdapter;
    color.header.id = path->TargetId;
    if (calls->DisplayConfigGetDeviceInfo(&color.header) != ERROR_SUCCESS) return false;
    // Advanced colour can also be on with wide colour enforced, which does not count as HDR here.
    return color.advancedColorEnabled && !color.wideColorEnforced;
}
