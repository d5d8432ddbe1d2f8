#pragma once
// Drives tinctora.exe from outside, the way a person does. One job a header: the sandbox folder,
// the running program and its windows, other processes' windows, real input, the screen's
// pixels, the clipboard, and waiting with a deadline.
#include "Clipboard.h"
#include "Input.h"
#include "ProcessWindows.h"
#include "Sandbox.h"
#include "Screen.h"
#include "Text.h"
#include "Tinctora.h"
#include "Wait.h"
