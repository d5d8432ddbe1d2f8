#pragma once
// What the process holds, counted by the system's own records rather than by our wrappers, so an
// object leaked past them is counted too.
#include <windows.h>
#include <winternl.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace uitest {

struct ResourceCounts {
    long GdiObjects = 0;
    long Windows = 0;  // windows of this thread, child windows included
    long KernelHandles = 0;
    long HotKeyAtoms = 0;         // global atoms named as the program names its hot keys
    double PrivateMegabytes = 0;  // committed private memory (CommittedPrivateMegabytes)

    bool SameObjects(const ResourceCounts& other) const {
        return GdiObjects == other.GdiObjects && Windows == other.Windows && KernelHandles == other.KernelHandles &&
               HotKeyAtoms == other.HotKeyAtoms;
    }
    std::string Text() const {
        char text[200];
        std::snprintf(text, sizeof text, "GDI %ld, windows %ld, kernel handles %ld, hot-key atoms %ld, private %.1f MB",
                      GdiObjects, Windows, KernelHandles, HotKeyAtoms, PrivateMegabytes);
        return text;
    }
};

// GetGuiResources answers 0 under Wine. The GDI handle table that the process environment block
// points to (GdiSharedHandleTable, at 0xF8 in the 64-bit block) lists every GDI object; under
// Wine it holds this process's objects only, and a used entry has a non-zero type.
inline long GdiObjectCount() {
    if (DWORD counted = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return static_cast<long>(counted);
    struct Entry {
        std::uint64_t Object;
        std::uint32_t Owner;
        std::uint16_t Unique;
        std::uint8_t Type;
        std::uint8_t Flags;
        std::uint64_t UserPointer;
    };
    static_assert(sizeof(Entry) == 24);
    constexpr int kEntries = 0x10000;
    using QueryProcess = LONG(WINAPI*)(HANDLE, PROCESSINFOCLASS, void*, ULONG, ULONG*);
    auto query = reinterpret_cast<QueryProcess>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
    PROCESS_BASIC_INFORMATION basic{};
    if (!query || query(GetCurrentProcess(), ProcessBasicInformation, &basic, sizeof basic, nullptr) != 0) return -1;
    auto* block = reinterpret_cast<const unsigned char*>(basic.PebBaseAddress);
    auto* table = *reinterpret_cast<const Entry* const*>(block + 0xF8);
    if (!table) return -1;
    long used = 0;
    for (int i = 0; i < kEntries; ++i) used += table[i].Type != 0;
    return used;
}

// GetProcessHandleCount answers 0 under Wine: there, the open handles are found by asking about
// each possible handle value in turn.
inline long KernelHandleCount() {
    DWORD counted = 0;
    if (GetProcessHandleCount(GetCurrentProcess(), &counted) && counted > 0) return static_cast<long>(counted);
    long open = 0;
    for (std::uintptr_t value = 4; value < 0x10000; value += 4) {
        DWORD flags = 0;
        open += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
    }
    return open;
}

inline long ThreadWindowCount() {
    long count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM data) -> BOOL {
            auto* total = reinterpret_cast<long*>(data);
            ++*total;
            EnumChildWindows(
                window,
                [](HWND, LPARAM childData) -> BOOL {
                    ++*reinterpret_cast<long*>(childData);
                    return TRUE;
                },
                data);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// Committed private memory, summed over the process's own address space: what the program's heaps,
// bitmaps and stacks hold. GetProcessMemoryInfo's PagefileUsage is that figure on Windows, but under
// Wine it is the resident anonymous memory of the whole Linux process, including what Wine's display
// driver allocates on the Linux side and keeps for reuse. Under load, that figure was seen to end a
// session 5 to 10 MB higher (one or two 1280x1024 screen images) while this one stayed level.
inline double CommittedPrivateMegabytes() {
    double bytes = 0;
    MEMORY_BASIC_INFORMATION region{};
    for (const char* address = nullptr; VirtualQuery(address, &region, sizeof region) == sizeof region;
         address = static_cast<const char*>(region.BaseAddress) + region.RegionSize) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += static_cast<double>(region.RegionSize);
    }
    return bytes / (1024.0 * 1024.0);
}

inline ResourceCounts CountResources(int hotKeyNamesUsed) {
    ResourceCounts counts;
    counts.GdiObjects = GdiObjectCount();
    counts.Windows = ThreadWindowCount();
    counts.KernelHandles = KernelHandleCount();
    for (int number = 0; number < hotKeyNamesUsed; ++number) {
        counts.HotKeyAtoms += GlobalFindAtomA(("tcrHotKey" + std::to_string(number)).c_str()) != 0;
    }
    counts.PrivateMegabytes = CommittedPrivateMegabytes();
    return counts;
}

}  // namespace uitest
