#pragma once
// Serving MSAA objects for the toolkit's windows: WM_GETOBJECT, the objects' lives, and the
// default actions clients ask for.
#include <windows.h>

#include "ui/Layer.h"

class TWinControl;

// Posted to one of our windows to run the default action of its child (wParam: the child id)
// that a client asked for, so that it never runs inside the client's call.
constexpr UINT kAccessibleActionMessage = WM_APP + 0x0A11;

// Answers WM_GETOBJECT for one of our windows; 0 lets the system's own object answer.
LRESULT AnswerAccessibleRequest(TWinControl& control, WPARAM wParam, LPARAM lParam);
// The same for a standard control that is not one of ours (a combo box's edit), named after the
// control of `namedBy`.
LRESULT AnswerFieldRequest(HWND window, HWND namedBy, WPARAM wParam, LPARAM lParam);
// Cuts a window's object off from it, as the window goes.
void ForgetAccessibleObject(HWND window);
// Runs the default action of a child of one of our windows (kAccessibleActionMessage).
void RunAccessibleAction(TWinControl& window, LONG childId);
