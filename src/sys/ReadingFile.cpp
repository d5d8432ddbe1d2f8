#include "sys/ReadingFile.h"

#include <windows.h>

#include "core/Error.h"
#include "sys/ExeDirectory.h"
#include "sys/FileLines.h"
#include "sys/ReplaceFile.h"

std::wstring ReadingPath() { return ExeDirectory() + L"tcr-reading.ini"; }

TReadingMode TReadingFile::Read() {
    m_textOnDisk.reset();
    m_unread = false;
    std::string bytes;
    // One byte past the limit tells a file that is too long from one that just fits.
    if (!ReadFileStart(m_path, kReadingFileBytesUsed + 1, bytes)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            m_textOnDisk = std::string();  // nothing to write until another reading is chosen
            return TReadingMode::Stored;
        }
        m_unread = true;
        throw EError(PathText(m_path) + " could not be read (" + SystemErrorText(error) +
                     "): colors are read as stored on the screen");
    }
    const TReadingRead read = ReadReadingText(bytes, PathText(m_path));
    if (!read.Error.empty()) throw EError(read.Error);
    m_textOnDisk = std::move(bytes);
    return read.Reading;
}

void TReadingFile::Write(TReadingMode Reading) {
    if (m_unread) {
        if (Reading == TReadingMode::Stored) return;  // the reading the session started with
        throw EError("The choice of how colors are read was not saved, so that " + PathText(m_path) +
                     " stays as it was: it could not be read when the program started");
    }
    const std::string text = WriteReadingText(Reading);
    // A missing file and the stored reading, or the same text: the file already says it.
    if (m_textOnDisk && (*m_textOnDisk == text || (m_textOnDisk->empty() && Reading == TReadingMode::Stored))) return;
    const TReplaceResult result = ReplaceFileText(m_path, text);
    if (result.Failed()) {
        throw EError("The choice of how colors are read was not saved to " + PathText(m_path) + ": " +
                     SystemErrorText(result.SystemError));
    }
    m_textOnDisk = text;
}
