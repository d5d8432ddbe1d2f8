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
};
