#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>

#include "sys/Layer.h"

// The display configuration calls of user32 that tell a monitor's adapter, source and target
// and its advanced colour state. Found at run time, so the program starts where a system lacks
// them; a test hands in calls of its own.
struct TDisplayConfigCalls {
    decltype(&::GetDisplayConfigBufferSizes) GetDisplayConfigBufferSizes = nullptr;
    decltype(&::QueryDisplayConfig) QueryDisplayConfig = nullptr;
    decltype(&::DisplayConfigGetDeviceInfo) DisplayConfigGetDeviceInfo = nullptr;
};

// The system's calls; nullptr when it lacks one of them.
const TDisplayConfigCalls* SystemDisplayConfig();

// Where an active monitor's picture comes from (its source) and goes to (its target).
struct TDisplayPath {
    LUID SourceAdapter{};
    std::uint32_t SourceId = 0;
    LUID TargetAdapter{};
    std::uint32_t TargetId = 0;
};

// The active path whose source is the GDI display device (\\.\DISPLAY1, the monitor's
// MONITORINFOEX szDevice); nothing when no path has it or a call fails.
std::optional<TDisplayPath> DisplayPathOf(const std::wstring& gdiDevice, const TDisplayConfigCalls& calls);

// The monitor's GDI display device name (\\.\DISPLAY1); empty when the system does not know it.
std::wstring MonitorDevice(HMONITOR monitor);

// True when the system reports the monitor in advanced colour as HDR: the screen is composed in
// a wider range than the 8 bits per channel a screen copy holds. Advanced colour that only
// manages the colours of an SDR display (wide colour enforced) is not HDR. False when the
// system reports nothing, as Wine does.
bool MonitorShowsHdr(HMONITOR monitor, const TDisplayConfigCalls* calls = SystemDisplayConfig());
