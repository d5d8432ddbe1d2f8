#pragma once
// A window's controls as data: one row a control, read top to bottom like the designed layout.
#include <span>

#include "ui/WinControl.h"

// How a control looks beyond its place and text; combined with |.
enum TLook : unsigned {
    lkPlain = 0,
    lkFixedSize = 1 << 0,     // a label or image keeps its designed size instead of its text's or picture's
    lkBold = 1 << 1,          // a label in the bold face
    lkLink = 1 << 2,          // a label in blue, underlined, with the hand pointer
    lkLowered = 1 << 3,       // a panel with a lowered bevel
    lkBorderless = 1 << 4,    // an edit without a border of its own
    lkReadOnly = 1 << 5,      // an edit the user cannot type in
    lkShowHint = 1 << 6,      // shows its hint under the pointer
    lkRightAligned = 1 << 7,  // a label whose caption ends at its box's right edge
};

// One control as designed: the control and its parent (members of the form, so a row cannot name
// a control the form lacks), its place and size in 96-DPI pixels, its first text (a caption, or an
// edit's text) and its hint.
struct TLayoutRow {
    TControl& Control;
    TWinControl& Parent;
    int Left, Top, Width, Height;
    const char* Caption = nullptr;
    unsigned Look = lkPlain;
    const char* Hint = nullptr;
};

// Puts the control of every row on its parent, in the rows' order (for windowed controls the tab
// order), with its looks, place and first text.
void ApplyLayout(std::span<const TLayoutRow> rows);
