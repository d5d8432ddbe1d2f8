// Start-up: the time from starting tinctora.exe until its picker window is visible, and its
// peak memory, against two floors started the same way in the same run: a minimal window
// program, and the same program loading the system DLLs tinctora.exe loads before its window
// shows. Also the same start with a 100 MB tcr.ini and a 50 MB color16.txt, whose first lines
// are valid.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"

namespace {

using bench::Clock;
using bench::Median;

std::wstring OwnDirectory() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring full(path, length);
    return full.substr(0, full.find_last_of(L'\\'));
}

HWND VisibleWindowOf(DWORD processId, const wchar_t* title) {
    struct Search {
        DWORD ProcessId;
        const wchar_t* Title;
        HWND Found;
    } search{processId, title, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t text[64] = {};
            GetWindowTextW(window, text, 64);
            if (owner == search->ProcessId && IsWindowVisible(window) && lstrcmpW(text, search->Title) == 0) {
                search->Found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

struct Run {
    double Milliseconds = 0;
    double PeakMegabytes = 0;
};

// One start: process creation to visible window; then the peak working set once it settles.
bool StartOnce(const std::wstring& exe, const std::wstring& folder, const wchar_t* title, Run& run) {
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    auto start = Clock::now();
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                        &process)) {
        return false;
    }
    HWND window = nullptr;
    while (!(window = VisibleWindowOf(process.dwProcessId, title))) {
        if (Clock::now() - start > std::chrono::seconds(30)) break;
        Sleep(0);
    }
    run.Milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    Sleep(300);  // let the first paint finish before reading the peak
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(process.hProcess, &counters, sizeof counters)) {
        run.PeakMegabytes = counters.PeakWorkingSetSize / (1024.0 * 1024.0);
    }
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process.hProcess, 1);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return window != nullptr;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Valid first lines followed by junk up to `size` bytes.
std::string HugeFile(std::string firstLines, size_t size) {
    firstLines.reserve(size);
    while (firstLines.size() < size) firstLines += "a line that is never used\r\n";
    return firstLines;
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    std::wstring bin = OwnDirectory();
    // The program runs in a folder of its own, so the run leaves no options file behind in bin.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = std::wstring(temp) + L"tinctora-bench-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    for (const wchar_t* name : {L"tinctora.exe", L"color16.txt"}) {
        CopyFileW((bin + L"\\" + name).c_str(), (folder + L"\\" + name).c_str(), FALSE);
    }
    std::wstring tinctora = folder + L"\\tinctora.exe";
    std::wstring minimal = bin + L"\\minimal_window.exe";
    std::wstring minimalDlls = bin + L"\\minimal_window_dlls.exe";

    // A second folder with huge files; the program rewrites tcr.ini at close, so it is written
    // again before every start.
    std::wstring hugeFolder = folder + L"-huge";
    CreateDirectoryW(hugeFolder.c_str(), nullptr);
    CopyFileW((bin + L"\\tinctora.exe").c_str(), (hugeFolder + L"\\tinctora.exe").c_str(), FALSE);
    const std::string hugeOptions = HugeFile("1\r\n0\r\n117\r\n118\r\n4\r\nHTML\r\n$R\r\n", 100u << 20);
    {
        std::string colours;
        for (int line = 0; line < 16; ++line) colours += "1074c0\r\n";
        WriteBytes(hugeFolder + L"\\color16.txt", HugeFile(colours, 50u << 20));
    }
    std::wstring hugeTinctora = hugeFolder + L"\\tinctora.exe";
    std::vector<double> hugeTimes, hugePeaks;

    std::vector<double> tinctoraTimes, minimalTimes, tinctoraPeaks, minimalPeaks, dllsTimes, dllsPeaks;
    // Alternating the two programs spreads any drift of the machine over both.
    for (int round = 0; round < rounds + 1; ++round) {
        Run a, b, c, d;
        WriteBytes(hugeFolder + L"\\tcr.ini", hugeOptions);
        if (!StartOnce(tinctora, folder, L"TCR", a) || !StartOnce(minimal, folder, L"Minimal", b) ||
            !StartOnce(minimalDlls, folder, L"Minimal", d) || !StartOnce(hugeTinctora, hugeFolder, L"TCR", c)) {
            std::fprintf(stderr, "a program did not show its window\n");
            return 1;
        }
        if (round == 0) continue;  // warm-up
        tinctoraTimes.push_back(a.Milliseconds);
        minimalTimes.push_back(b.Milliseconds);
        tinctoraPeaks.push_back(a.PeakMegabytes);
        minimalPeaks.push_back(b.PeakMegabytes);
        dllsTimes.push_back(d.Milliseconds);
        dllsPeaks.push_back(d.PeakMegabytes);
        hugeTimes.push_back(c.Milliseconds);
        hugePeaks.push_back(c.PeakMegabytes);
    }

    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    GetFileAttributesExW(tinctora.c_str(), GetFileExInfoStandard, &attributes);
    double tinctoraStart = Median(tinctoraTimes), minimalStart = Median(minimalTimes), dllsStart = Median(dllsTimes);
    double tinctoraPeak = Median(tinctoraPeaks), minimalPeak = Median(minimalPeaks), dllsPeak = Median(dllsPeaks);
    std::printf("start-up to visible window, median of %d runs            time        peak working set\n", rounds);
    std::printf("  tinctora.exe                                        %8.1f ms   %6.1f MB\n", tinctoraStart,
                tinctoraPeak);
    std::printf("  floor: minimal window                               %8.1f ms   %6.1f MB\n", minimalStart,
                minimalPeak);
    std::printf("  floor: minimal window loading tinctora's DLLs       %8.1f ms   %6.1f MB\n", dllsStart, dllsPeak);
    std::printf("  ratio to the minimal window                         %8.2f      %6.2f     (goal 1.2, 1.2)\n",
                tinctoraStart / minimalStart, tinctoraPeak / minimalPeak);
    std::printf("  ratio to the minimal window with the DLLs           %8.2f      %6.2f\n", tinctoraStart / dllsStart,
                tinctoraPeak / dllsPeak);
    std::printf("  with 100 MB tcr.ini and 50 MB color16.txt           %8.1f ms   %6.1f MB\n", Median(hugeTimes),
                Median(hugePeaks));
    std::printf("    ratio to the minimal window                       %8.2f\n", Median(hugeTimes) / minimalStart);
    std::printf("tinctora.exe size     %8.1f KB\n", attributes.nFileSizeLow / 1024.0);

    for (const wchar_t* name : {L"tinctora.exe", L"color16.txt", L"tcr.ini"})
        DeleteFileW((folder + L"\\" + name).c_str());
    RemoveDirectoryW(folder.c_str());
    for (const wchar_t* name : {L"tinctora.exe", L"color16.txt", L"tcr.ini"})
        DeleteFileW((hugeFolder + L"\\" + name).c_str());
    RemoveDirectoryW(hugeFolder.c_str());
    return 0;
}
