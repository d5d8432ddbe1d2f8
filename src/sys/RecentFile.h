#pragma once
#include <optional>
#include <string>

#include "core/RecentText.h"
#include "sys/Layer.h"

// The full path of "tcr-recent.ini" beside the exe.
std::wstring RecentPath();

// The file of the recent colours and the sample size (core/RecentText), read and written with
// the care of tcr.ini, which it never touches.
class TRecentFile {
public:
    explicit TRecentFile(std::wstring path) : m_path(std::move(path)) {}

    // Reads the file into Settings. A missing file gives the defaults without a message. A
    // damaged file, or one that exists but cannot be read (a folder, a locked file), gives the
    // defaults and then throws EError with the message; an unread file is left alone at Write.
    void Read(TRecentSettings& Settings);
    // Writes Settings through a temporary file, so that a failure leaves the old file whole,
    // and only when the text differs from the file's as last read or written. Throws EError
    // saying why when it cannot be written, or when a file that could not be read would lose
    // the session's changes.
    void Write(const TRecentSettings& Settings);

    const std::wstring& Path() const { return m_path; }

private:
    std::wstring m_path;
    std::optional<std::string> m_textOnDisk;  // the program's text the file holds, when known
    // Set when the file exists but could not be read: the settings the session started with.
    std::optional<TRecentSettings> m_settingsInPlaceOfUnreadFile;
};
