/*
 * Holds one file handle and closes it at the end of its scope; copying is barred because two
 * owners would close the same handle twice.
 */
#pragma once
#include <windows.h>

// Owns a file handle from CreateFileW.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : m_handle(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    bool Valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return m_handle; }
    void Close() {
        if (Valid()) CloseHandle(m_handle);
        // Marks the handle as gone, so a second Close or the destructor does nothing.
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle;
};
