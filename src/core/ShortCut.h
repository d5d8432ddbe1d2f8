#pragma once

#include <cstdint>

// A shortcut word holds a virtual-key code in bits 0 to 12 and the modifiers in the top bits;
// 0 means no key.
constexpr std::uint16_t kShortCutShift = 0x2000;
constexpr std::uint16_t kShortCutCtrl = 0x4000;
constexpr std::uint16_t kShortCutAlt = 0x8000;
constexpr std::uint16_t kShortCutKeyMask = 0x1FFF;

// Modifier flags of system hot keys (RegisterHotKey, WM_HOTKEY).
constexpr unsigned kModAlt = 1;
constexpr unsigned kModControl = 2;
constexpr unsigned kModShift = 4;
constexpr unsigned kModWin = 8;

// Modifier flags of the hot-key control (HKM_GETHOTKEY, HKM_SETHOTKEY).
constexpr std::uint8_t kHotKeyFlagShift = 1;
constexpr std::uint8_t kHotKeyFlagControl = 2;
constexpr std::uint8_t kHotKeyFlagAlt = 4;
constexpr std::uint8_t kHotKeyFlagExt = 8;

// The word of a WM_HOTKEY message: modifiers from the low word of lParam, key from the high word.
// The sums wrap in 16 bits; the Windows key and other flags are not part of a shortcut word.
std::uint16_t HotKeyToShortCut(std::uint16_t Modifiers, std::uint16_t Key);

// The MOD_ flags to register a shortcut word with.
unsigned ShortCutToModifiers(std::uint16_t ShortCut);

// The virtual-key code to register a shortcut word with.
unsigned ShortCutToKey(std::uint16_t ShortCut);

// The word of a hot-key control's key and flags; the extended-key flag is dropped, no key gives 0.
std::uint16_t HotKeyControlToShortCut(std::uint8_t VirtualKey, std::uint8_t HotKeyFlags);

// What a hot-key control shows for a word: its low 8 bits as the key, and the modifier flags.
void ShortCutToHotKeyControl(std::uint16_t ShortCut, std::uint8_t& VirtualKey, std::uint8_t& HotKeyFlags);
