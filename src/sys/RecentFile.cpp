#include "sys/RecentFile.h"

#include <windows.h>

#include "core/Error.h"
#include "sys/ExeDirectory.h"
#include "sys/FileLines.h"
#include "sys/ReplaceFile.h"

std::wstring RecentPath() { return ExeDirectory() + L"tcr-recent.ini"; }

void TRecentFile::Read(TRecentSettings& Settings) {
    Settings = TRecentSettings{};
    m_textOnDisk.reset();
    m_settingsInPlaceOfUnreadFile.reset();
    std::string bytes;
    // One byte past the limit tells a file that is too long from one that just fits.
    if (!ReadFileStart(m_path, kRecentFileBytesUsed + 1, bytes)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            m_textOnDisk = std::string();  // nothing to write until something is kept
            return;
        }
        m_settingsInPlaceOfUnreadFile = Settings;
        throw EError(PathText(m_path) + " could not be read (" + SystemErrorText(error) +
                     "): the recent colors and the sample size start from their defaults");
    }
    TRecentRead read = ReadRecentText(bytes, PathText(m_path));
    if (!read.Error.empty()) throw EError(read.Error);
    Settings = std::move(read.Settings);
    m_textOnDisk = std::move(bytes);
}

void TRecentFile::Write(const TRecentSettings& Settings) {
    if (m_settingsInPlaceOfUnreadFile) {
        if (Settings == *m_settingsInPlaceOfUnreadFile) return;  // nothing of the session's would be lost
        throw EError("The recent colors and the sample size were not saved, so that " + PathText(m_path) +
                     " stays as it was: it could not be read when the program started");
    }
    const std::string text = WriteRecentText(Settings);
    // A missing file and the defaults, or the same text: the file already says it.
    if (m_textOnDisk && (*m_textOnDisk == text || (m_textOnDisk->empty() && Settings == TRecentSettings{}))) return;
    const TReplaceResult result = ReplaceFileText(m_path, text);
    if (result.Failed()) {
        throw EError("The recent colors and the sample size were not saved to " + PathText(m_path) + ": " +
                     SystemErrorText(result.SystemError));
    }
    m_textOnDisk = text;
}
