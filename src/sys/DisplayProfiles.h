#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DesktopGeometry.h"
#include "sys/Layer.h"
#include "sys/ProfileConversion.h"

// What reading colours through the display's profile needs to know of one monitor.
struct TMonitorReading {
    TScreenRect Area;
    std::wstring ProfilePath;  // empty when the system names no profile for the monitor
    // The conversion through the profile; null when there is no profile or it cannot be used.
    std::shared_ptr<const TProfileConversion> Conversion;
    std::string Problem;  // why the named profile cannot be used, as its message says
    bool Hdr = false;     // the system composes the monitor in HDR
};

// Where the monitors, their profiles and their HDR state come from; a test hands in its own.
struct TMonitorSource {
    std::function<std::vector<std::pair<HMONITOR, TScreenRect>>()> Monitors;
    std::function<std::optional<std::wstring>(HMONITOR)> ProfilePath;
    std::function<bool(HMONITOR)> Hdr;
};
// The system's: every monitor of the desktop, MonitorProfilePath and MonitorShowsHdr.
TMonitorSource SystemMonitors();

// Each monitor's reading through its profile, found again at each Start, so a profile changed
// in the system's settings is used at the next pick.
class TDisplayProfiles {
public:
    explicit TDisplayProfiles(TMonitorSource source = SystemMonitors());

    // Finds every monitor's profile and HDR state again. A profile is opened (and its transforms
    // made) once, and kept while its file stays the same: the same path, size and time written.
    // Returns the messages of profiles that cannot be used, each the first time only, and again
    // once its file has changed.
    std::vector<std::string> Refresh();

    // The reading of the monitor that holds the screen point, until the next Refresh; nullptr
    // outside every monitor and before the first Refresh.
    const TMonitorReading* At(TScreenPoint point) const;
    const std::vector<TMonitorReading>& Monitors() const { return m_monitors; }

private:
    struct TOpened {
        std::uint64_t Written = 0;
        std::uint64_t Size = 0;
        std::shared_ptr<const TProfileConversion> Conversion;
        std::string Problem;
    };

    TMonitorSource m_source;
    std::map<std::wstring, TOpened> m_opened;  // by path
    std::vector<TMonitorReading> m_monitors;
};
