#include "ui/HotKey.h"

#include <commctrl.h>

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
    SendMessageW(Handle(), HKM_SETRULES, HKCOMB_NONE | HKCOMB_S, MAKELPARAM(0, 0));
    SetHotKey(m_hotKey);
}

std::uint16_t THotKey::HotKey() const {
    if (!HandleAllocated()) return m_hotKey;
    auto value = static_cast<WORD>(SendMessageW(Handle(), HKM_GETHOTKEY, 0, 0));
    return HotKeyControlToShortCut(LOBYTE(value), HIBYTE(value));
}

void THotKey::SetHotKey(std::uint16_t shortCut) {
    m_hotKey = shortCut;
    if (!HandleAllocated()) return;
    std::uint8_t key = 0, flags = 0;
    ShortCutToHotKeyControl(shortCut, key, flags);
    SendMessageW(Handle(), HKM_SETHOTKEY, MAKEWORD(key, flags), 0);
}
