#pragma once
// Keys every form understands alike, looked at before the focused control sees them: F1 asks the
// form for help (OnHelp), the context-menu key or Shift+F10 for its menu (OnContextPopup). A
// focused control that takes every key (a hot-key control) gets them instead.
#include <windows.h>

#include "ui/Layer.h"

// Runs the form's handler for such a key; true when the key was one and the form took it, so
// that neither the control nor the system's default handling sees it.
bool RunCommandKey(const MSG& message);
