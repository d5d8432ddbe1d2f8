/*
 * Translates shortcut words to and from the modifier flags of system hot keys and of the hot-key
 * control. The two flag sets number the modifiers differently (Shift is 4 in one, 1 in the other),
 * so each bit is tested and mapped by itself.
 */
#include "core/ShortCut.h"

// A key below 0x2000 leaves the modifier bits free for the sums: key 0x75 with Shift and Ctrl
// gives 0x6075.
std::uint16_t HotKeyToShortCut(std::uint16_t Modifiers, std::uint16_t Key) {
    std::uint16_t shortCut = Key;
    if ((Modifiers & kModShift) != 0) shortCut = static_cast<std::uint16_t>(shortCut + kShortCutShift);
    if ((Modifiers & kModControl) != 0) shortCut = static_cast<std::uint16_t>(shortCut + kShortCutCtrl);
    if ((Modifiers & kModAlt) != 0) shortCut = static_cast<std::uint16_t>(shortCut + kShortCutAlt);
    return shortCut;
}

unsigned ShortCutToModifiers(std::uint16_t ShortCut) {
    unsigned modifiers = 0;
    if ((ShortCut & kShortCutShift) != 0) modifiers |= kModShift;
    if ((ShortCut & kShortCutCtrl) != 0) modifiers |= kModControl;
    if ((ShortCut & kShortCutAlt) != 0) modifiers |= kModAlt;
    return modifiers;
}

unsigned ShortCutToKey(std::uint16_t ShortCut) { return ShortCut & kShortCutKeyMask; }

std::uint16_t HotKeyControlToShortCut(std::uint8_t VirtualKey, std::uint8_t HotKeyFlags) {
    // Modifiers without a key must not make a nonzero word.
    if (VirtualKey == 0) return 0;
    std::uint16_t shortCut = VirtualKey;
    if ((HotKeyFlags & kHotKeyFlagShift) != 0) shortCut |= kShortCutShift;
    if ((HotKeyFlags & kHotKeyFlagControl) != 0) shortCut |= kShortCutCtrl;
    if ((HotKeyFlags & kHotKeyFlagAlt) != 0) shortCut |= kShortCutAlt;
    return shortCut;
}

void ShortCutToHotKeyControl(std::uint16_t ShortCut, std::uint8_t& VirtualKey, std::uint8_t& HotKeyFlags) {
    // Bits 8 to 12 are dropped here, though ShortCutToKey keeps them.
    VirtualKey = static_cast<std::uint8_t>(ShortCut & 0xFF);
    HotKeyFlags = 0;
    if ((ShortCut & kShortCutShift) != 0) HotKeyFlags |= kHotKeyFlagShift;
    if ((ShortCut & kShortCutCtrl) != 0) HotKeyFlags |= kHotKeyFlagControl;
    if ((ShortCut & kShortCutAlt) != 0) HotKeyFlags |= kHotKeyFlagAlt;
}
