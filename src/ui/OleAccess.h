#pragma once
// The COM and MSAA functions behind the objects the toolkit serves to screen readers. They are
// loaded when a client first asks for an object rather than imported at start-up: under Wine,
// loading oleacc and the COM libraries it brings costs about a tenth of all the DLL loading of a
// start, and most sessions never need them.
#include <windows.h>
#include <oleacc.h>

#include "ui/Layer.h"

struct TOleAccess {
    decltype(&::LresultFromObject) LresultFromObject;
    decltype(&::CreateStdAccessibleObject) CreateStdAccessibleObject;
    decltype(&::AccessibleObjectFromWindow) AccessibleObjectFromWindow;
    decltype(&::CoDisconnectObject) CoDisconnectObject;
    decltype(&::SysAllocStringLen) SysAllocStringLen;
    decltype(&::SysFreeString) SysFreeString;
};

// The functions, with COM set up on the calling thread (the program's one thread); nullptr when
// the system lacks them.
const TOleAccess* OleAccess();
