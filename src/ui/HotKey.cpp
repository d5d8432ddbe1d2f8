/*
 * Wraps the system's hot-key control and translates between its key-and-flags word and the
 * program's shortcut word. While a window exists the control holds the current value; before that,
 * m_hotKey does, and HandleCreated passes it on.
 */
#include "ui/HotKey.h"

#include <commctrl.h>

#include <utility>

#include "core/ShortCut.h"

THotKey::THotKey(TComponent* owner, std::string name) : TWinControl(owner, std::move(name)) {
    Color = clWindow();
    TabStop = true;
}

void THotKey::FillCreateParams(CreateParams& params) {
    params.ClassName = HOTKEY_CLASSW;
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    params.ExStyle = WS_EX_CLIENTEDGE;
}

void THotKey::HandleCreated() {
    // Shift alone and no modifier are both replaced by no modifier. The rules go in before the
    // stored key is set.
    SendMessageW(Handle(), HKM_SETRULES, HKCOMB_NONE | HKCOMB_S, MAKELPARAM(0, 0));
    SetHotKey(m_hotKey);
}

std::uint16_t THotKey::HotKey() const {
    if (!HandleAllocated()) return m_hotKey;
    auto value = static_cast<WORD>(SendMessageW(Handle(), HKM_GETHOTKEY, 0, 0));
    return HotKeyControlToShortCut(LOBYTE(value), HIBYTE(value));
}

namespace {
// The keyboard's own name of a key, as the system gives it ("Ctrl", "F6", "Page Down").
std::string KeyName(UINT virtualKey) {
    static const UINT kExtendedKeys[] = {VK_PRIOR, VK_NEXT, VK_END,    VK_HOME,   VK_LEFT,   VK_UP,
                                         VK_RIGHT, VK_DOWN, VK_INSERT, VK_DELETE, VK_DIVIDE, VK_NUMLOCK};
    // GetKeyNameTextA expects the scan code in bits 16 to 23 and the extended-key flag in bit 24.
    // Delete, scan code 0x53, becomes 0x1530000; without the flag it would get the numeric keypad
    // key's name.
    LONG code = static_cast<LONG>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    for (UINT extended : kExtendedKeys) {
        if (virtualKey == extended) code |= 1 << 24;
    }
    char name[64] = {};
    int length = GetKeyNameTextA(code, name, sizeof name);
    return std::string(name, static_cast<size_t>(length > 0 ? length : 0));
}
}  // namespace

std::string THotKey::AccessibleValue() const {
    std::uint16_t shortCut = HotKey();
    std::string text;
    for (auto [flag, key] : {std::pair{kShortCutCtrl, VK_CONTROL}, std::pair{kShortCutShift, VK_SHIFT},
                             std::pair{kShortCutAlt, VK_MENU}}) {
        if (shortCut & flag) text += KeyName(key) + " + ";
    }
    // The low byte is the key. Modifiers with no key give an empty string, not a dangling "Ctrl +
    // ".
    UINT key = shortCut & 0xFF;
    return key ? text + KeyName(key) : std::string();
}

void THotKey::SetHotKey(std::uint16_t shortCut) {
    m_hotKey = shortCut;
    if (!HandleAllocated()) return;
    std::uint8_t key = 0, flags = 0;
    ShortCutToHotKeyControl(shortCut, key, flags);
    SendMessageW(Handle(), HKM_SETHOTKEY, MAKEWORD(key, flags), 0);
}
