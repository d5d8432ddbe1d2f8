#pragma once
#include <windows.h>

// Opens "help.chm" beside the executable through the shell, owned by `window`. What the shell
// does when the file is missing is left to the shell; the program itself changes nothing.
void OpenHelpFile(HWND window);
