#pragma once
// The shortcut words of the options file as system hot keys, and the global atoms that name the
// program's hot keys.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

constexpr std::uint16_t kF6 = 117;
constexpr std::uint16_t kF7 = 118;
constexpr std::uint16_t kCtrl = 0x4000;
constexpr std::uint16_t kShift = 0x2000;
constexpr std::uint16_t kAlt = 0x8000;

// A shortcut word of the options file holds the virtual-key code in bits 0 to 12 and Shift, Ctrl
// and Alt in the top three bits: here the key and the MOD_ flags to register it with.
constexpr UINT ShortCutKey(std::uint16_t shortCut) { return shortCut & 0x1FFF; }
constexpr UINT ShortCutModifiers(std::uint16_t shortCut) {
    return (shortCut & kShift ? MOD_SHIFT : 0) | (shortCut & kCtrl ? MOD_CONTROL : 0) | (shortCut & kAlt ? MOD_ALT : 0);
}

// The names "tcrHotKey0" ... "tcrHotKey<last>" that are in the global atom table.
std::vector<std::string> HotKeyAtomsPresent(int last = 20);
// Deletes such atoms left behind by a program that was ended by force in an earlier test.
void DeleteHotKeyAtoms(int last = 20);
// Whether the test itself can register the shortcut word as a system hot key (it is released again).
bool HotKeyIsFree(std::uint16_t shortCut);

}  // namespace e2e
