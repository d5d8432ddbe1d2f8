#pragma once
// A standard popup menu of commands, which assistive technology reads by itself. It is built when
// it opens and gone when it closes; the chosen command runs after it has closed, so a command
// may open a dialog of its own.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/Layer.h"

// How an item shows that it is chosen: not at all, with a check mark, or with a radio dot.
enum class TMenuCheck { None, Checked, RadioChecked };

// One command; an empty caption is a separator line, an item with Items opens a submenu.
struct TMenuCommand {
    TMenuCommand(std::string caption = {}, std::function<void()> onClick = {})
        : Caption(std::move(caption)), OnClick(std::move(onClick)) {}

    std::string Caption;  // "&" marks the key that chooses it; code page 1252, as all the program's texts
    std::function<void()> OnClick;
    bool Enabled = true;  // false: shown greyed, cannot be chosen
    TMenuCheck Check = TMenuCheck::None;
    // A small square of this colour (0x00BBGGRR) beside the caption, drawn in its colour also
    // while the item is highlighted.
    std::optional<COLORREF> Swatch;
    std::vector<TMenuCommand> Items;
};

// A caption as the menu shows it: the program's texts are code page 1252 whatever the system's
// code page, so a "\xD7" is a multiplication sign on every system.
std::wstring MenuText(const std::string& caption);

// The answers of a menu's owner window to WM_MEASUREITEM and WM_DRAWITEM for the swatches of its
// items, which the menu asks the owner to draw; false for anything else.
bool MeasureMenuSwatch(MEASUREITEMSTRUCT& item);
bool DrawMenuSwatch(const DRAWITEMSTRUCT& item);

class TPopupMenu {
public:
    std::vector<TMenuCommand> Items;

    // Opens the menu with its top-left corner at a screen point.
    void Popup(POINT screenPoint, HWND owner) const;
    // Opens the menu below the control that has the keyboard focus in `owner`'s window, or at
    // `fallback` (a screen point) when the window itself has it, as for the context-menu key.
    void PopupAtFocus(HWND owner, POINT fallback) const;
};
