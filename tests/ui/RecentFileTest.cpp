// The file of the recent colours and the palettes on a real disk: a hostile tcr-recent.ini gives
// a message and the defaults and never touches tcr.ini beside it; a failed save says why and
// leaves the old file whole.
#include <windows.h>
// dlgs.h after windows.h: the common dialogs' control ids.
#include <dlgs.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "core/Error.h"
#include "sys/PaletteFile.h"
#include "sys/RecentFile.h"
#include "win/Handles.h"

namespace {

// A fresh folder of the test's own under the temporary folder, removed with what it holds.
class TFolder {
public:
    // The process id keeps two test runs apart, but within one process each instance gets the same
    // path. The constructor empties that path first, so a second instance made while another lives
    // would wipe the first one's files; the tests keep one at a time.
    TFolder() {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // GetTempPathW ends its result with a backslash, and the folder's own name ends with one
        // too, so PathOf can simply append a file name.
        m_path = std::wstring(temp) + L"tcr-recent-test-" + std::to_wstring(GetCurrentProcessId()) + L"\\";
        Remove(m_path);
        CreateDirectoryW(m_path.c_str(), nullptr);
    }
    ~TFolder() { Remove(m_path); }
    std::wstring PathOf(const std::wstring& name) const { return m_path + name; }

private:
    // Deletes depth first, because RemoveDirectoryW takes only an empty folder. The folder must be
    // given with its trailing backslash, since "*" and the found names are appended directly. A
    // folder that does not exist yields no search handle, and the call then changes nothing.
    static void Remove(const std::wstring& folder) {
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((folder + L"*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                // Following ".." would climb into the temporary folder and delete what is there,
                // and "." would recurse without end.
                if (name == L"." || name == L"..") continue;
                const std::wstring path = folder + name;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    Remove(path + L"\\");
                } else {
                    // DeleteFileW refuses a read-only file, and the palette test makes one.
                    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(path.c_str());
                }
            } while (FindNextFileW(search, &found));
            // An open search handle would keep the folder from going away, so it is closed before
            // RemoveDirectoryW.
            FindClose(search);
        }
        RemoveDirectoryW(folder.c_str());
    }
    std::wstring m_path;
};

// Writes the bytes and, when length is not negative, sets the file's size to it. This makes the
// 100 MB case (100LL << 20 is 104,857,600 bytes) from one short text without building that much in
// memory.
bool WriteBytes(const std::wstring& path, const std::string& bytes, LONGLONG length = -1) {
    KernelHandle file =
        OwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (!file || !WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
        return false;
    if (length < 0) return true;
    LARGE_INTEGER end;
    end.QuadPart = length;
    // SetEndOfFile cuts or extends at the file pointer, so the pointer has to be moved first.
    return SetFilePointerEx(file.Get(), end, nullptr, FILE_BEGIN) && SetEndOfFile(file.Get());
}

// The file's bytes, or "(none)" when it cannot be read as a file.
std::string ReadBytes(const std::wstring& path) {
    // Sharing for reading only makes this open fail while a handle with write access is still
    // open, so a writer that kept its file open would also show as "(none)".
    KernelHandle file = OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return "(none)";
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    return bytes;
}

// Converts character by character, which is right only for ASCII text.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

const std::string kOptions = "1\r\n0\r\n117\r\n16502\r\n4\r\nHTML\r\nRGB($R,$G,$B)\r\n";
// Must differ from the default settings: the tests read into a copy of it to prove that Read
// really replaced the values. 0x0D77E6 is RGB(0xE6, 0x77, 0x0D), with red in the lowest byte.
const TRecentSettings kKept = {TSampleSize::Average5, {0x0D77E6, 0xEB6F1F}};

TEST(RecentFile, IsWrittenOnceSomethingIsKeptAndReadBack) {
    TFolder folder;
    const std::wstring path = folder.PathOf(L"tcr-recent.ini");
    TRecentFile file(path);
    TRecentSettings settings = kKept;
    file.Read(settings);
    EXPECT_EQ(settings, TRecentSettings{}) << "a missing file gives the defaults";
    file.Write(settings);
    EXPECT_EQ(ReadBytes(path), "(none)") << "the defaults are not written to a missing file";

    file.Write(kKept);
    EXPECT_EQ(ReadBytes(path), WriteRecentText(kKept));
    EXPECT_EQ(ReadBytes(path + L".new"), "(none)") << "a temporary file was left behind";
    // A second object does the reading, so the settings come from the disk and not from anything
    // the first one remembers.
    TRecentFile again(path);
    again.Read(settings);
    EXPECT_EQ(settings, kKept);
}

TEST(RecentFile, AHostileFileGivesAMessageAndTheDefaultsAndLeavesTcrIniAlone) {
    std::string randomBytes(100000, '\0');
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(5);
    for (char& byte : randomBytes) byte = static_cast<char>(random());
    std::string tenThousand = "[Recent]\r\n";
    // Each line takes at least 16 bytes, so the text passes 160,000 bytes and is refused for its
    // length before its number of colours matters.
    for (int i = 1; i <= 10000; ++i) tenThousand += "Color" + std::to_string(i) + "=#E6770D\r\n";

    const struct {
        const char* What;
        bool Folder;
        std::string Bytes;
        LONGLONG Length;
        // The expected texts stop where the details vary: the 3000 random bytes pass the 4096-byte
        // limit and fail at some line, whose number is left out, as is the system's reason for the
        // folder.
        const char* Message;  // after the path
    } cases[] = {
        {"random bytes", false, randomBytes, -1, " is longer than 4096 bytes"},
        {"random bytes within the limit", false, randomBytes.substr(0, 3000), -1, ", line "},
        {"a folder", true, "", -1, " could not be read ("},
        {"100 MB", false, "[Recent]\r\nColor1=#E6770D\r\n", 100LL << 20, " is longer than 4096 bytes"},
        {"10,000 colours", false, tenThousand, -1, " is longer than 4096 bytes"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.What);
        TFolder folder;
        const std::wstring path = folder.PathOf(L"tcr-recent.ini");
        ASSERT_TRUE(WriteBytes(folder.PathOf(L"tcr.ini"), kOptions));
        if (example.Folder) {
            ASSERT_TRUE(CreateDirectoryW(path.c_str(), nullptr));
        } else {
            ASSERT_TRUE(WriteBytes(path, example.Bytes, example.Length));
        }
        TRecentFile file(path);
        TRecentSettings settings = kKept;
        try {
            file.Read(settings);
            ADD_FAILURE() << "no message";
        } catch (const EError& error) {
            const std::string message = error.what();
            // rfind from position 0 finds only a match at the very start, so this tests the
            // beginning of the message.
            EXPECT_EQ(message.rfind(Narrow(path) + example.Message, 0), 0u) << message;
            EXPECT_NE(message.find("the recent colors and the sample size start from their defaults"),
                      std::string::npos)
                << message;
        }
        // The defaults must be in place even though Read left by an exception.
        EXPECT_EQ(settings, TRecentSettings{});

        if (example.Folder) {
            // Nothing of the session's to lose: left alone; something kept: a message, still left alone.
            EXPECT_NO_THROW(file.Write(settings));
            EXPECT_THROW(file.Write(kKept), EError);
            EXPECT_EQ(GetFileAttributesW(path.c_str()) & FILE_ATTRIBUTE_DIRECTORY, DWORD{FILE_ATTRIBUTE_DIRECTORY});
        } else {
            // The damage has been reported: the session's settings take the file's place.
            file.Write(kKept);
            EXPECT_EQ(ReadBytes(path), WriteRecentText(kKept));
        }
        EXPECT_EQ(ReadBytes(folder.PathOf(L"tcr.ini")), kOptions);
    }
}

TEST(PaletteFile, WritesTheChosenFormatAndAFailureLeavesTheOldFileWhole) {
    TFolder folder;
    const std::vector<std::uint32_t> colors = {0x0D77E6, 0xEB6F1F};
    const TPaletteChoice gimp{folder.PathOf(L"recent.gpl"), TPaletteType::Gimp};
    WritePaletteFile(gimp, colors);
    EXPECT_EQ(ReadBytes(gimp.Path), WritePaletteText(TPaletteType::Gimp, colors));

    const struct {
        const char* What;
        TPaletteChoice Choice;
        bool ReadOnly;
    } failures[] = {
        {"a read-only file", gimp, true},
        {"a folder that does not exist", {folder.PathOf(L"missing\\recent.css"), TPaletteType::Css}, false},
    };
    for (const auto& example : failures) {
        SCOPED_TRACE(example.What);
        if (example.ReadOnly) SetFileAttributesW(example.Choice.Path.c_str(), FILE_ATTRIBUTE_READONLY);
        try {
            // White is not among the colours saved before, so the last check would notice if this
            // write reached the old file.
            WritePaletteFile(example.Choice, {0xFFFFFF});
            ADD_FAILURE() << "no message";
        } catch (const EError& error) {
            const std::string start = "The colors were not saved to " + Narrow(example.Choice.Path) + ": ";
            const std::string message = error.what();
            EXPECT_EQ(message.rfind(start, 0), 0u) << message;
            EXPECT_GT(message.size(), start.size()) << "the reason is missing";
        }
        EXPECT_EQ(ReadBytes(example.Choice.Path + L".new"), "(none)");
        if (example.ReadOnly) SetFileAttributesW(example.Choice.Path.c_str(), FILE_ATTRIBUTE_NORMAL);
    }
    EXPECT_EQ(ReadBytes(gimp.Path), WritePaletteText(TPaletteType::Gimp, colors));
}

}  // namespace

namespace {

// Fills in the Save dialog from another thread, as a person would: a file name typed without an
// extension, a type chosen in the list, then Save.
void AnswerSaveDialog(const std::wstring& name, int typeIndex, bool& answered) {
    // Runs beside AskPalettePath, which blocks its own thread until the dialog closes. If no
    // dialog appears within 20 seconds, answered stays false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    HWND dialog = nullptr;
    while (!dialog && std::chrono::steady_clock::now() < deadline) {
        dialog = FindWindowW(nullptr, L"Save Recent Colors");
        if (!dialog) Sleep(20);  // polled against a deadline: the dialog's thread is busy in its modal loop
    }
    if (!dialog) return;
    HWND types = GetDlgItem(dialog, cmb1);
    SendMessageW(types, CB_SETCURSEL, typeIndex, 0);
    // A choice made with the mouse tells the dialog twice: the selection changed, and it is final.
    for (WORD notification : {CBN_SELCHANGE, CBN_SELENDOK}) {
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb1, notification), reinterpret_cast<LPARAM>(types));
    }
    // The file name box has one of two ids depending on the dialog's style, so whichever exists is
    // filled.
    for (int field : {edt1, cmb13}) {
        if (HWND edit = GetDlgItem(dialog, field)) SetWindowTextW(edit, name.c_str());
    }
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    answered = true;
}

TEST(PaletteFile, TheSaveDialogAddsTheChosenTypesExtension) {
    TFolder folder;
    const std::vector<std::uint32_t> colors = {0x0D77E6};
    const struct {
        int TypeIndex;
        const wchar_t* Name;
        const wchar_t* Saved;
        TPaletteType Type;
    } cases[] = {
        {1, L"colors", L"colors.css", TPaletteType::Css},
        {2, L"colors", L"colors.txt", TPaletteType::Text},
        {0, L"colors", L"colors.gpl", TPaletteType::Gimp},
        {0, L"typed.css", L"typed.css", TPaletteType::Css},  // the typed extension names the format
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(testing::Message() << example.TypeIndex << " " << Narrow(example.Name));
        bool answered = false;
        // std::thread copies its arguments, so the flag needs std::ref to reach this variable.
        std::thread person(AnswerSaveDialog, folder.PathOf(example.Name), example.TypeIndex, std::ref(answered));
        const std::optional<TPaletteChoice> choice = AskPalettePath(nullptr);
        // Joined before any ASSERT, since a failed one returns at once and destroying an unjoined
        // thread ends the program. The join also makes the flag's final value visible here.
        person.join();
        ASSERT_TRUE(answered) << "the Save dialog did not appear";
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(Narrow(choice->Path), Narrow(folder.PathOf(example.Saved)));
        EXPECT_EQ(choice->Type, example.Type);
    }
}

}  // namespace
