#include "ui/PopupMenu.h"

#include "ui/Events.h"
#include "win/Handles.h"

namespace {
struct DestroyMenuHandle {
    void operator()(HMENU menu) const { DestroyMenu(menu); }
};
using MenuHandle = OwnedHandle<HMENU, DestroyMenuHandle>;

// What an open menu holds: its commands by id (id i + 1 is commands[i]).
struct TBuiltMenu {
    std::vector<const TMenuCommand*> Commands;
};

// A swatch is drawn by the menu's owner (HBMMENU_CALLBACK) rather than given as a bitmap: the
// system draws a bitmap item inverted while it is highlighted, so a white swatch showed black.
// The item's data names the colour, plus one, so that 0 is a blank square of the same size.
constexpr ULONG_PTR kSwatchMark = ULONG_PTR{1} << 30;
ULONG_PTR SwatchData(std::optional<COLORREF> color) { return kSwatchMark | (color ? *color + 1 : 0); }

int SwatchSize() { return GetSystemMetrics(SM_CYMENUCHECK); }
}  // namespace

bool MeasureMenuSwatch(MEASUREITEMSTRUCT& item) {
    if (item.CtlType != ODT_MENU || !(item.itemData & kSwatchMark)) return false;
    // A gap on the right keeps the caption off the square.
    item.itemWidth = static_cast<UINT>(SwatchSize() + 2);
    item.itemHeight = static_cast<UINT>(SwatchSize());
    return true;
}

bool DrawMenuSwatch(const DRAWITEMSTRUCT& item) {
    if (item.CtlType != ODT_MENU || !(item.itemData & kSwatchMark)) return false;
    const ULONG_PTR color = item.itemData & ~kSwatchMark;
    if (color == 0) return true;
    int size = SwatchSize();
    RECT square{item.rcItem.left, item.rcItem.top, item.rcItem.left + size, item.rcItem.top + size};
    OffsetRect(&square, 0, ((item.rcItem.bottom - item.rcItem.top) - size) / 2);
    BrushHandle frame(CreateSolidBrush(GetSysColor(COLOR_MENUTEXT)));
    BrushHandle fill(CreateSolidBrush(static_cast<COLORREF>(color - 1)));
    FillRect(item.hDC, &square, frame.Get());
    InflateRect(&square, -1, -1);
    FillRect(item.hDC, &square, fill.Get());
    return true;
}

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
// When one item of a menu has a swatch, every item has the square's room, so every caption is
// measured where it is drawn.
void Append(HMENU menu, const std::vector<TMenuCommand>& items, TBuiltMenu& built) {
    bool swatches = false;
    for (const TMenuCommand& item : items) swatches = swatches || item.Swatch.has_value();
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
        if (swatches) {
            info.fMask |= MIIM_BITMAP | MIIM_DATA;
            info.hbmpItem = HBMMENU_CALLBACK;
            info.dwItemData = SwatchData(item.Swatch);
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
