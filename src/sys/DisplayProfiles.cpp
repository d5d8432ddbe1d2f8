/*
 * Keeps a list of the desktop's monitors, each with its area, HDR state and profile conversion.
 * Refresh rebuilds the list from the monitor source, and At then finds the entry that holds a
 * point. Opened profiles are kept by path with the stamp of their file, so a later Refresh opens
 * again only those whose file changed. Failed openings are kept in the same way, with their
 * message in place of a conversion.
 */
#include "sys/DisplayProfiles.h"

#include "core/Error.h"
#include "sys/DisplayConfig.h"
#include "sys/DisplayProfile.h"

namespace {

std::vector<std::pair<HMONITOR, TScreenRect>> DesktopMonitors() {
    std::vector<std::pair<HMONITOR, TScreenRect>> monitors;
    // With no device context and no clipping area, the whole virtual desktop is enumerated. The
    // callback runs before the call returns, so it can fill the local vector through its address.
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT area, LPARAM data) -> BOOL {
            reinterpret_cast<std::vector<std::pair<HMONITOR, TScreenRect>>*>(data)->emplace_back(
                monitor, TScreenRect{area->left, area->top, area->right, area->bottom});
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

// The file's size and time written; zeros when it cannot be found, so that a file that appears
// later counts as changed.
std::pair<std::uint64_t, std::uint64_t> FileStamp(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes)) return {0, 0};
    // Widened before the shift, since shifting a 32-bit value by 32 is undefined: high 1 and low 5
    // give 4294967301.
    const std::uint64_t written = static_cast<std::uint64_t>(attributes.ftLastWriteTime.dwHighDateTime) << 32 |
                                  attributes.ftLastWriteTime.dwLowDateTime;
    const std::uint64_t size = static_cast<std::uint64_t>(attributes.nFileSizeHigh) << 32 | attributes.nFileSizeLow;
    return {written, size};
}

}  // namespace

TMonitorSource SystemMonitors() {
    // The lookup's default argument is evaluated at each call, so the system's calls are gathered
    // anew for each monitor.
    return TMonitorSource{DesktopMonitors, [](HMONITOR monitor) { return MonitorProfilePath(monitor); },
                          [](HMONITOR monitor) { return MonitorShowsHdr(monitor); }};
}

// Asks the source nothing yet; the list stays empty until the first Refresh.
TDisplayProfiles::TDisplayProfiles(TMonitorSource source) : m_source(std::move(source)) {}

std::vector<std::string> TDisplayProfiles::Refresh() {
    std::vector<std::string> messages;
    // Built beside m_opened, which is still needed to look up what the last Refresh opened.
    std::map<std::wstring, TOpened> opened;
    m_monitors.clear();
    for (const auto& [monitor, area] : m_source.Monitors()) {
        TMonitorReading reading;
        reading.Area = area;
        reading.Hdr = m_source.Hdr(monitor);
        reading.ProfilePath = m_source.ProfilePath(monitor).value_or(L"");
        if (!reading.ProfilePath.empty()) {
            // Monitors that share a profile path share one entry: only the first opens the file
            // and can add a message, the others copy its result.
            auto [place, added] = opened.try_emplace(reading.ProfilePath);
            TOpened& profile = place->second;
            if (added) {
                const auto [written, size] = FileStamp(reading.ProfilePath);
                const auto known = m_opened.find(reading.ProfilePath);
                if (known != m_opened.end() && known->second.Written == written && known->second.Size == size) {
                    // Takes over an earlier failure too, without adding its message again. A file
                    // still missing has the stamp 0, 0 as before, so it stays quiet until it
                    // appears.
                    profile = known->second;
                } else {
                    profile.Written = written;
                    profile.Size = size;
                    try {
                        profile.Conversion = std::make_shared<const TProfileConversion>(reading.ProfilePath);
                    } catch (const EError& error) {
                        // Conversion stays null here, and the entry with its stamp is kept, so the
                        // same file is not tried again at the next Refresh.
                        profile.Problem = error.what();
                        messages.push_back(profile.Problem);
                    }
                }
            }
            reading.Conversion = profile.Conversion;
            reading.Problem = profile.Problem;
        }
        m_monitors.push_back(std::move(reading));
    }
    // Profiles no monitor uses any more are let go.
    m_opened = std::move(opened);
    return messages;
}

const TMonitorReading* TDisplayProfiles::At(TScreenPoint point) const {
    for (const TMonitorReading& reading : m_monitors) {
        const TScreenRect& area = reading.Area;
        // Right and bottom lie outside the area, so neighbours do not overlap: between 0 to 1920
        // and 1920 to 3840, x = 1920 belongs to the second.
        if (point.X >= area.Left && point.X < area.Right && point.Y >= area.Top && point.Y < area.Bottom) {
            return &reading;
        }
    }
    return nullptr;
}
