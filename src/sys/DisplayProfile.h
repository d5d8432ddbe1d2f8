#pragma once
#include <windows.h>
#include <icm.h>

#include <optional>
#include <string>

#include "sys/ColorEngine.h"
#include "sys/DisplayConfig.h"
#include "sys/Layer.h"

// The calls that may name a monitor's colour profile, in the order they are asked: a null one is
// passed over. A test hands in calls of its own.
struct TProfileLookupCalls {
    ColorProfileGetDisplayDefaultFunction ColorProfileGetDisplayDefault = nullptr;
    decltype(&::WcsGetDefaultColorProfileSize) WcsGetDefaultColorProfileSize = nullptr;
    decltype(&::WcsGetDefaultColorProfile) WcsGetDefaultColorProfile = nullptr;
    decltype(&::GetICMProfileW) GetICMProfileW = nullptr;
    // Completes a bare file name to a path in the system's colour folder.
    decltype(&::GetColorDirectoryW) GetColorDirectoryW = nullptr;
    const TDisplayConfigCalls* DisplayConfig = nullptr;
};

// The system's calls, the colour engine's loaded at the first use: under Wine and older
// Windows, only those that exist there.
TProfileLookupCalls SystemProfileLookup();

// The full path of the monitor's colour profile, from the first call that names one:
// ColorProfileGetDisplayDefault for the monitor's adapter and source, else
// WcsGetDefaultColorProfile for its device (asked only when WcsGetDefaultColorProfileSize
// succeeded), else GetICMProfileW on a device context of the monitor. Nothing when none does.
// Asked again at each call, so a profile changed in the system's settings is found.
std::optional<std::wstring> MonitorProfilePath(HMONITOR monitor,
                                               const TProfileLookupCalls& calls = SystemProfileLookup());
