#pragma once
// A display profile registered in the test's own Wine prefix for as long as the object lives:
// Wine's GetICMProfileW names the first value under the ICM "mntr" key (a REG_BINARY of 12 zero
// bytes, named after the file), whose file lies in the system's colour folder. Everything it
// added (the value, the file, and the keys when it made them) is removed when it goes, so that
// no other test sees the profile.
#include <windows.h>

#include <string>

namespace support {

// A profile of Debian's colord-data (scripts/setup.sh installs it), by its file name.
std::wstring ColordProfile(const std::wstring& fileName);

class TRegisteredProfile {
public:
    // Copies the file at `source` into the colour folder under `fileName` and registers it.
    // Registered() tells whether both steps worked.
    TRegisteredProfile(const std::wstring& source, const std::wstring& fileName);
    ~TRegisteredProfile();
    TRegisteredProfile(const TRegisteredProfile&) = delete;
    TRegisteredProfile& operator=(const TRegisteredProfile&) = delete;

    bool Registered() const { return m_registered; }
    // The file in the colour folder.
    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_name;
    std::wstring m_path;
    bool m_createdIcm = false;
    bool m_createdMonitors = false;
    bool m_registered = false;
};

}  // namespace support
