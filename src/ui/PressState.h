#pragma once
#include "ui/Control.h"

// The one state machine of a control under the mouse, shared by the buttons and the toggles. A
// left press holds the control down while the pointer stays over it; leaving lets it up, coming
// back holds it down again, and the release ends the press. A windowed control keeps the mouse
// while pressed and hears of no leaving, so it stays down until the release.
class TPressState {
public:
    // A press reaches the control under the pointer; true when it is the left button's, which
    // holds the control down.
    bool Press(TMouseButton button) {
        if (button != TMouseButton::mbLeft) return false;
        m_pressed = true;
        m_inside = true;
        return true;
    }
    // A button came up; true when it ends a press.
    bool Release(TMouseButton button) {
        if (button != TMouseButton::mbLeft || !m_pressed) return false;
        m_pressed = false;
        return true;
    }
    // The pointer came over the control or left it; true when that moves a press up or down.
    bool Enter() {
        m_inside = true;
        return m_pressed;
    }
    bool Leave() {
        m_inside = false;
        return m_pressed;
    }

    // Pressed with the pointer over it.
    bool Down() const { return m_pressed && m_inside; }
    // The pointer is over it.
    bool Hot() const { return m_inside; }

private:
    bool m_pressed = false;
    bool m_inside = false;
};
