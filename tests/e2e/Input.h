#pragma once
// Real input, as a person gives it: the pointer, its buttons and the keyboard.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace e2e {

void MovePointer(POINT screenPoint);
// A press or release that carries its point, so it cannot land where an earlier move left the pointer.
void MouseButtonAt(POINT screenPoint, bool left, bool down);
// A click whose press and release carry the point themselves. Under load Wine may still move the
// pointer back to where an earlier move put it, after the move to this point and before the
// press; a press that only follows a move can then land on the previous target.
void Click(POINT screenPoint, bool left = true);
// A click made by the X server itself, as a person's mouse makes it: it meets whatever holds the
// pointer on the screen (Wine's hold for a full-screen window, a window manager's), which a click
// sent through the system's input queue passes by. False where no X server takes part (Windows).
bool ScreenClick(POINT screenPoint, bool left = true);
// Keys typed through the X server, by their X names ("F6", "Return"), as fast as it takes them:
// they reach the program as a person's keyboard's do, with the window manager between. False
// where no X server takes part.
bool ScreenKeys(const std::vector<std::string>& names);
// Waits (ten seconds at most) until the X server shows a window where the system has put it: a
// window manager places and sizes a window a moment after the program asked. Nothing to wait for
// where no X server takes part.
void WaitForScreenWindow(HWND window);
// Waits until a window manager has taken a newly shown window in and the program has read what
// the manager told it then. The manager answers the program's first placing of the window while
// it takes the window in; read after a maximize that followed at once, that answer would move the
// maximized window back to its first place for a moment. Nothing to wait for without a window
// manager.
void WaitForWindowManager(HWND window);
void DoubleClick(POINT screenPoint);
void KeyPress(WORD virtualKey, bool ctrl = false, bool shift = false, bool alt = false);
// One key going down or up as a keyboard sends it: with its scan code, and marked extended for
// the keys a keyboard sends that way (the arrows and the block above them, the menu key, ...).
INPUT KeyInput(WORD virtualKey, bool up);

// Presses the key of a shortcut word (bits 0 to 12) with its Shift, Ctrl and Alt, each of them
// down before the key goes down. With `seen`, the modifiers are held until it holds (the program
// has acted on the key); the result says whether it did within the deadline.
bool PressShortCut(std::uint16_t shortCut, const std::function<bool()>& seen = {});

}  // namespace e2e
