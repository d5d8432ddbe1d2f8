#pragma once
// A standard popup menu of commands, which assistive technology reads by itself. It is built when
// it opens and gone when it closes; the chosen command runs after it has closed, so a command
// may open a dialog of its own.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/Layer.h"

// One command; an empty caption is a separator line.
struct TMenuCommand {
    std::string Caption;  // "&" marks the key that chooses it
    std::function<void()> OnClick;
};

class TPopupMenu {
public:
    std::vector<TMenuCommand> Items;

    // Opens the menu with its top-left corner at a screen point.
    void Popup(POINT screenPoint, HWND owner) const;
    // Opens the menu below the control that has the keyboard focus in `owner`'s window, or at
    // `fallback` (a screen point) when the window itself has it, as for the context-menu key.
    void PopupAtFocus(HWND owner, POINT fallback) const;
};
