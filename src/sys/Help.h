#pragma once
#include <windows.h>

#include "sys/Layer.h"

// Opens the manual through the shell, owned by `window`: "help.chm" beside the executable, or,
// under Wine, whose help viewer shows blank pages, the HTML manual beside it in the desktop's
// browser when the manual is there and a browser can be started.
// What the shell does when the file is missing is left to the shell; the program changes nothing.
void OpenHelpFile(HWND window);
