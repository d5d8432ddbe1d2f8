#pragma once
// The DLLs tinctora.exe imports, and so loads before its window shows: minimal_window_dlls loads
// them all, the start-up floor of a program with the same libraries. tests/e2e/ProgramFileTest
// compares the list with the program's import table, so a new import cannot slip past the floor.
// DLLs a feature needs only when it is used (comdlg32 for the Save dialog, mscms for reading
// through the display's profile, oleacc for screen readers) are loaded then and are not here.
inline constexpr const wchar_t* kStartupDlls[] = {
    L"comctl32.dll", L"gdi32.dll",  L"kernel32.dll", L"msimg32.dll",
    L"msvcrt.dll",   L"shcore.dll", L"shell32.dll",  L"user32.dll",
};
