#pragma once
// Where the pointer is: the one answer for every step that follows the pointer (the capture step,
// the arrow keys, the start and end of a pick, the check for unreported moves).
//
// The answer is the place that goes with the input being handled: the pointer's place when the
// message was queued, which the system keeps in order with the moves queued before it. A key, a
// click or a hot key is therefore read where the moves before it left the pointer, whatever the
// machine's load. The place asked of the system at the moment of handling (GetCursorPos) is not
// used: under Wine it is the X server's pointer once Wine's own record is 100 ms old, and the two
// part when the X server refuses a warp (see README, "How it fits together").
#include <windows.h>

#include "ui/Layer.h"

class TPointer {
public:
    // The pointer's place, in screen pixels, when the message being handled was queued.
    static POINT Place();
    // Puts the pointer at a screen point, kept on the desktop as the system keeps it, and returns
    // the place it went to.
    static POINT MoveTo(POINT screenPoint);
    // Lets go of the pointer once a window no longer covers the desktop. Wine holds the X pointer
    // for a full-screen window that has the focus and, under a window manager, keeps holding it
    // after the window has shrunk; the next popup menu's own hold then replaces it and, when the
    // menu closes, no click reaches any window any more. Elsewhere nothing is held and this does
    // nothing that can be seen.
    static void ReleaseHold();
};
