#pragma once
// Registration of system-wide hot keys. Every registration takes a fresh global atom named
// "tcrHotKey" plus a counter; the atom's number gives the hot-key id.
#include <windows.h>

#include <cstdint>

#include "core/ShortCut.h"

// Number of registrations so far in this run; it makes every atom name of the run unique.
extern int HotKeyCounter;

// Registers a shortcut word for a window and returns the id of the registration. Whether the
// system accepted the key is not reported: a key held elsewhere simply does nothing here.
int RegisterSysHotKey(std::uint16_t ShortCut, HWND Window);

// Releases a registration and drops its atom. An id that this program does not hold (never
// returned, or already released) is left alone, since its atom may belong to someone else.
void UnregisterSysHotKey(int Id, HWND Window);
