#pragma once
#include <optional>
#include <string>

#include "core/ColorReading.h"
#include "sys/Layer.h"

// The full path of "tcr-reading.ini" beside the exe.
std::wstring ReadingPath();

// The file that keeps how colours are read (core/ColorReading) between sessions, read and
// written with the care of tcr.ini, which it never touches.
class TReadingFile {
public:
    explicit TReadingFile(std::wstring path) : m_path(std::move(path)) {}

    // A missing file gives the stored reading without a message. A damaged file, or one that
    // exists but cannot be read, gives the stored reading and then throws EError with the message;
    // an unread file is left alone at Write.
    TReadingMode Read();
    // Writes through a temporary file, so that a failure leaves the old file whole, and only when
    // the text differs from the file's as last read or written. Throws EError saying why when it
    // cannot be written, or when a file that could not be read would lose the session's choice.
    void Write(TReadingMode Reading);

private:
    std::wstring m_path;
    std::optional<std::string> m_textOnDisk;  // the program's text the file holds, when known
    bool m_unread = false;                    // the file exists but could not be read
};
