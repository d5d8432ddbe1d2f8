/*
 * Registers system-wide hot keys under ids derived from global atoms, and lets a registration move
 * between objects so that only the object marked as holding it releases the key and its atom.
 */
#include "sys/SysHotKey.h"

#include <string>
#include <utility>

int HotKeyCounter = 0;

namespace {
constexpr int kStringAtomBase = 0xC000;
}  // namespace

TSysHotKey::TSysHotKey(std::uint16_t ShortCut, HWND Window) : m_window(Window), m_held(true) {
    UINT modifiers = ShortCutToModifiers(ShortCut);
    UINT key = ShortCutToKey(ShortCut);
    std::string name = "tcrHotKey" + std::to_string(HotKeyCounter);
    ATOM atom = GlobalAddAtomA(name.c_str());
    // String atoms lie from 0xC000 to 0xFFFF, so ids run from 0 to 0x3FFF: atom 0xC012 gives id
    // 0x12, and Release adds the base back.
    m_id = static_cast<int>(atom) - kStringAtomBase;
    ++HotKeyCounter;
    RegisterHotKey(Window, m_id, modifiers, key);
}

TSysHotKey::TSysHotKey(TSysHotKey&& other) noexcept
    : m_window(other.m_window), m_id(other.m_id), m_held(std::exchange(other.m_held, false)) {}

TSysHotKey& TSysHotKey::operator=(TSysHotKey&& other) noexcept {
    if (this != &other) {
        Release();
        m_window = other.m_window;
        m_id = other.m_id;
        m_held = std::exchange(other.m_held, false);
    }
    return *this;
}

void TSysHotKey::Release() {
    if (!m_held) return;
    m_held = false;
    UnregisterHotKey(m_window, m_id);
    GlobalDeleteAtom(static_cast<ATOM>(m_id + kStringAtomBase));
}
