/*
 * Makes the folder a test runs the program in, gives the test access to its files and deletes the
 * whole tree at the end. Both constructors take a name from FreshFolderName and then fill that
 * folder, one with three files from beside the test program, the other with a full copy through
 * CopyTree. The first gathers its failures in m_problem, while the second leaves that text empty.
 * The file methods resolve their names through PathOf, so they work inside this folder.
 */
#include "Sandbox.h"

#include <windows.h>

#include "Text.h"

namespace e2e {

namespace {
// Copies a folder's files and subfolders into `target`, which is made first.
void CopyTree(const std::wstring& source, const std::wstring& target) {
    // CopyFileW makes no folders, so the target has to exist first. If it exists already, this
    // call fails without effect and the copy goes into it.
    CreateDirectoryW(target.c_str(), nullptr);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((source + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) CopyTree(source + L"\\" + name, target + L"\\" + name);
        else CopyFileW((source + L"\\" + name).c_str(), (target + L"\\" + name).c_str(), FALSE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Works from the inside out, because RemoveDirectoryW takes only an empty folder. For a folder
// that does not exist every call fails quietly, so it can be called before the folder is made.
void RemoveTree(const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::wstring name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            std::wstring path = folder + L"\\" + name;
            // DeleteFileW refuses a read-only file. The directory test below uses the attributes
            // found earlier, so this reset does not affect it.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(path);
            else DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        // An open search keeps the folder in use, so it is closed before the folder is removed.
        FindClose(search);
    }
    SetFileAttributesW(folder.c_str(), FILE_ATTRIBUTE_NORMAL);
    RemoveDirectoryW(folder.c_str());
}

// A new folder name in `parent`, or in the temporary folder when `parent` is empty.
std::wstring FreshFolderName(const std::wstring& parent, const std::wstring& prefix) {
    // Sets apart the folders of one process, as the process id sets apart those of processes
    // running together: process 4120 gets names ending in 4120-1, then 4120-2.
    static int counter = 0;
    std::wstring base = parent + L"\\";
    if (parent.empty()) {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // GetTempPathW ends its path with a backslash, so none is added here.
        base = temp;
    }
    return base + prefix + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter);
}
}  // namespace

Sandbox::Sandbox(const std::wstring& parent) : m_folder(FreshFolderName(parent, L"tinctora-e2e-")) {
    // A folder of the same name may be left from a run that was stopped: process ids come back.
    RemoveTree(m_folder);
    if (!CreateDirectoryW(m_folder.c_str(), nullptr)) {
        m_problem = "the folder could not be made (error " + std::to_string(GetLastError()) + ")";
    }
    const std::wstring source = ProgramDirectory();
    for (const wchar_t* name : {L"tinctora.exe", L"color16.txt", L"help.chm"}) {
        // A failed copy does not stop the loop, so m_problem ends up naming each file that could
        // not be copied.
        if (!CopyFileW((source + L"\\" + name).c_str(), PathOf(name).c_str(), FALSE)) {
            m_problem += "; " + Narrow(name) + " could not be copied (error " + std::to_string(GetLastError()) + ")";
        }
    }
}

Sandbox::Sandbox(const std::wstring& prefix, const std::wstring& source) : m_folder(FreshFolderName(L"", prefix)) {
    CopyTree(source, m_folder);
}

Sandbox::~Sandbox() { RemoveTree(m_folder); }

std::wstring ProgramDirectory() {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // The length leaves out the terminating null. From C:\build\tests.exe the result is C:\build,
    // without a trailing backslash, so callers add their own.
    std::wstring full(path, length);
    return full.substr(0, full.find_last_of(L"\\/"));
}

void Sandbox::WriteFile(const std::wstring& name, const std::string& bytes) const {
    HANDLE file =
        CreateFileW(PathOf(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    ::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

std::optional<std::string> Sandbox::ReadFile(const std::wstring& name) const {
    // Sharing for writing lets the file be read even while another process holds it open to write.
    HANDLE file = CreateFileW(PathOf(name).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // No value means the file could not be opened; an empty file gives an empty string instead.
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    std::string contents;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) contents.append(buffer, read);
    CloseHandle(file);
    return contents;
}

void Sandbox::RemoveFile(const std::wstring& name) const { DeleteFileW(PathOf(name).c_str()); }

void Sandbox::MakeFolder(const std::wstring& name) const {
    // A folder cannot be made while a file has its name.
    DeleteFileW(PathOf(name).c_str());
    CreateDirectoryW(PathOf(name).c_str(), nullptr);
}

}  // namespace e2e
