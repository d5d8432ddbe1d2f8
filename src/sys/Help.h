#pragma once
#include <windows.h>

#include "sys/Layer.h"

// Opens the manual through the shell, owned by `window`: "help.chm" beside the executable, or,
// under Wine, whose help viewer shows blank pages, the HTML manual beside it in the desktop's
// browser when the manual is there; when no browser can be started there, an EError says where
// the manual's first page is, as the host names it.
// What the shell does when help.chm is missing is left to the shell; the program changes nothing.
void OpenHelpFile(HWND window);
