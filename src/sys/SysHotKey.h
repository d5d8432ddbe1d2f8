#pragma once
// System-wide hot keys. Every registration takes a fresh global atom named "tcrHotKey" plus a
// counter; the atom's number gives the hot-key id.
#include <windows.h>

#include <cstdint>

#include "core/ShortCut.h"
#include "sys/Layer.h"

// Number of registrations so far in this run; it makes every atom name of the run unique.
extern int HotKeyCounter;

// One registration of a shortcut word for a window, with its atom; both are released when the
// object lets go of them. Whether the system accepted the key is not reported: a key held
// elsewhere simply does nothing here.
class TSysHotKey {
public:
    TSysHotKey() = default;
    TSysHotKey(std::uint16_t ShortCut, HWND Window);
    ~TSysHotKey() { Release(); }
    TSysHotKey(TSysHotKey&& other) noexcept;
    TSysHotKey& operator=(TSysHotKey&& other) noexcept;
    TSysHotKey(const TSysHotKey&) = delete;
    TSysHotKey& operator=(const TSysHotKey&) = delete;

    int Id() const { return m_id; }
    // Releases the key and drops its atom; nothing when it holds none.
    void Release();

private:
    HWND m_window = nullptr;
    int m_id = 0;
    bool m_held = false;
};
