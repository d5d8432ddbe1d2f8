#include "ui/PopupMenu.h"

#include "ui/Events.h"
#include "win/Handles.h"

namespace {
struct DestroyMenuHandle {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using MenuHandle = OwnedHandle<HMENU, DestroyMenuHandle>;

// What an open menu holds: its commands by id (id i + 1 is commands[i]) and the swatch bitmaps,
// which must outlive the menu's window.
struct TBuiltMenu {
    std::vector<const TMenuCommand*> Commands;
    std::vector<BitmapHandle> Swatches;
};

BitmapHandle MakeSwatch(COLORREF color) {
    int size = GetSystemMetrics(SM_CYMENUCHECK);
    WindowDC screen(nullptr);
    BitmapHandle bitmap(CreateCompatibleBitmap(screen.Get(), size, size));
    if (!bitmap) return bitmap;
    MemoryDC dc(screen.Get());
    SelectedObject selected(dc.Get(), bitmap.Get());
    RECT square{0, 0, size, size};
    BrushHandle frame(CreateSolidBrush(GetSysColor(COLOR_MENUTEXT)));
    BrushHandle fill(CreateSolidBrush(color));
    FillRect(dc.Get(), &square, frame.Get());
    InflateRect(&square, -1, -1);
    FillRect(dc.Get(), &square, fill.Get());
    return bitmap;
}

}  // namespace

std::wstring MenuText(const std::string& caption) {
    constexpr UINT kWindowsLatin1 = 1252;
    const int size = static_cast<int>(caption.size());
    int length = MultiByteToWideChar(kWindowsLatin1, 0, caption.data(), size, nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(kWindowsLatin1, 0, caption.data(), size, text.data(), length);
    return text;
}

namespace {
// Appends `items` to `menu`; a submenu belongs to its parent from the moment it is inserted.
void Append(HMENU menu, const std::vector<TMenuCommand>& items, TBuiltMenu& built) {
    for (const TMenuCommand& item : items) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        if (item.Caption.empty()) {
            info.fMask = MIIM_FTYPE;
            info.fType = MFT_SEPARATOR;
            InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
            continue;
        }
        info.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE | MIIM_FTYPE;
        std::wstring caption = MenuText(item.Caption);
        info.dwTypeData = caption.data();
        info.fType = item.Check == TMenuCheck::RadioChecked ? MFT_RADIOCHECK : MFT_STRING;
        info.fState = (item.Enabled ? MFS_ENABLED : MFS_DISABLED) |
                      (item.Check != TMenuCheck::None ? MFS_CHECKED : MFS_UNCHECKED);
        built.Commands.push_back(&item);
        info.wID = static_cast<UINT>(built.Commands.size());
        MenuHandle submenu;
        if (!item.Items.empty()) {
            submenu = MenuHandle(CreatePopupMenu());
            if (!submenu) continue;
            Append(submenu.Get(), item.Items, built);
            info.fMask |= MIIM_SUBMENU;
            info.hSubMenu = submenu.Get();
        }
        if (item.Swatch) {
            built.Swatches.push_back(MakeSwatch(*item.Swatch));
            info.fMask |= MIIM_BITMAP;
            info.hbmpItem = built.Swatches.back().Get();
        }
        if (InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info)) submenu.Release();
    }
}
}  // namespace

void TPopupMenu::Popup(POINT screenPoint, HWND owner) const {
    TBuiltMenu built;
    MenuHandle menu(CreatePopupMenu());
    if (!menu) return;
    Append(menu.Get(), Items, built);
    UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY;
    auto chosen =
        static_cast<size_t>(TrackPopupMenu(menu.Get(), flags, screenPoint.x, screenPoint.y, 0, owner, nullptr));
    menu.Reset();
    if (chosen < 1 || chosen > built.Commands.size()) return;
    const TMenuCommand& command = *built.Commands[chosen - 1];
    if (command.Enabled) RaiseEvent(command.OnClick);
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
