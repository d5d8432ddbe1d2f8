#include "ui/Screen.h"

#include "ui/Control.h"

TScreen Screen;

HCURSOR TScreen::Cursor(int number) const {
    auto found = m_cursors.find(number);
    if (found != m_cursors.end() && found->second) return found->second;
    if (number == crHandPoint) return LoadCursorW(nullptr, IDC_HAND);
    return LoadCursorW(nullptr, IDC_ARROW);
}
