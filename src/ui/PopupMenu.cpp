#include "ui/PopupMenu.h"

#include "win/Handles.h"

namespace {
struct DestroyMenuHandle {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using MenuHandle = OwnedHandle<HMENU, DestroyMenuHandle>;
}  // namespace

void TPopupMenu::Popup(POINT screenPoint, HWND owner) const {
    MenuHandle menu(CreatePopupMenu());
    if (!menu) return;
    for (size_t i = 0; i < Items.size(); ++i) {
        if (Items[i].Caption.empty()) AppendMenuA(menu.Get(), MF_SEPARATOR, 0, nullptr);
        else AppendMenuA(menu.Get(), MF_STRING, static_cast<UINT_PTR>(i + 1), Items[i].Caption.c_str());
    }
    UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
    auto chosen =
        static_cast<size_t>(TrackPopupMenu(menu.Get(), flags, screenPoint.x, screenPoint.y, 0, owner, nullptr));
    menu.Reset();
    if (chosen >= 1 && chosen <= Items.size() && Items[chosen - 1].OnClick) Items[chosen - 1].OnClick();
}

void TPopupMenu::PopupAtFocus(HWND owner, POINT fallback) const {
    HWND focus = GetFocus();
    POINT at = fallback;
    if (focus && focus != owner && IsChild(owner, focus)) {
        RECT rect{};
        GetWindowRect(focus, &rect);
        at = POINT{rect.left, rect.bottom};
    }
    Popup(at, owner);
}
