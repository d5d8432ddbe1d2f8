#pragma once
#include <windows.h>
#include <commdlg.h>

#include "sys/Layer.h"

// The Save dialog's functions. comdlg32 is loaded when a palette is first saved rather than
// imported, so that a start does not pay for loading it and the libraries it brings.
struct TCommonDialog {
    decltype(&::GetSaveFileNameW) GetSaveFileNameW = nullptr;
    decltype(&::CommDlgExtendedError) CommDlgExtendedError = nullptr;
};

// The functions, loaded at the first call and kept for the rest of the run; nullptr when the
// system lacks them.
const TCommonDialog* CommonDialog();
