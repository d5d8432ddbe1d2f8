#pragma once
// The controls of a form as a screen reader sees them, and the events that tell it of changes.
#include <windows.h>

#include <vector>

#include "ui/Layer.h"

class TControl;
class TWinControl;

// What a form shows a screen reader: its windowless controls (child ids 1..N, in each parent's
// order), then the child windows that stand for themselves (N+1..N+M): standard controls, check
// boxes, radio buttons and group boxes. Panels are looked through; decoration is left out.
struct TAccessibleChildren {
    std::vector<TControl*> Graphics;
    std::vector<TWinControl*> Windows;

    LONG Count() const { return static_cast<LONG>(Graphics.size() + Windows.size()); }
    // The control a child id names, or nullptr.
    TControl* At(LONG childId) const;
    // The child id of a control, or 0 when it is not a child.
    LONG IdOf(const TControl& control) const;
};

// The children of a form; a window that is not a form has none.
TAccessibleChildren AccessibleChildrenOf(const TWinControl& root);
// The child under a screen point inside the form, or nullptr for the form itself.
TControl* AccessibleChildAt(const TWinControl& form, const TAccessibleChildren& children, POINT screenPoint);
// The control's rectangle on the screen.
RECT AccessibleScreenRect(const TControl& control);
// Whether a window and every window it lies in take input.
bool WindowChainEnabled(HWND window);
// Tells assistive technology that something of a control changed (an EVENT_OBJECT_* event). A
// windowless control is reported as a child of its form's object.
void NotifyAccessible(const TControl& control, DWORD event);
