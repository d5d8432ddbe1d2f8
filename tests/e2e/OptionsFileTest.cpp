// The options file tcr.ini as the running program reads it at start and writes it at close.
#include "CopyHelpers.h"

namespace e2e {
namespace {

class OptionsFileTest : public TinctoraUseTest {
protected:
    // Picking works with the zoom the program took: a division by a zoom of 0 would end it.
    void PickingWorks() {
        ASSERT_NO_FATAL_FAILURE(PickSolid());
        EXPECT_TRUE(app->Running());
    }
    bool TemporaryFileLeft() const { return sandbox.ReadFile(L"tcr.ini.new").has_value(); }
};

TEST_F(OptionsFileTest, WithoutAFileTheProgramStartsSilentlyWithTheDefaultsAndWritesThemAtClose) {
    PatternWindow solid(kSolidRect, [](int, int) { return kSolidColor; });
    ASSERT_FALSE(sandbox.ReadFile(L"tcr.ini").has_value());
    Launch();
    EXPECT_FALSE(MessageBoxShown());
    EXPECT_EQ(ZoomText(), "1");
    ASSERT_NO_FATAL_FAILURE(PickingWorks());
    EXPECT_EQ(CloseAndReadOptions(), "0\r\n0\r\n117\r\n118\r\n1\r\n\r\n");
    EXPECT_FALSE(TemporaryFileLeft());
}

TEST_F(OptionsFileTest, APreparedFileIsReadAndWrittenBackInTheProgramsOwnForm) {
    PatternWindow solid(kSolidRect, [](int, int) { return kSolidColor; });
    struct Case {
        const char* Name;
        std::string File;
        const char* ZoomShown;
        std::string Written;
    };
    const std::string everyField = "1\r\n1\r\n32885\r\n16502\r\n7\r\nDELPHI\r\nRGB($R, $G, $B)\r\n";
    const std::string sixLines = "0\r\n0\r\n117\r\n118\r\n20\r\nHTML\r\n";
    const std::string spacesAndNoLastFormat = "0\r\n0\r\n117\r\n118\r\n3\r\n\r\n  $R $G \r\n";
    const Case cases[] = {
        {"every field set", everyField, "7", everyField},
        {"six lines", sixLines, "20", sixLines},
        {"spaces kept, empty line 6", spacesAndNoLastFormat, "3", spacesAndNoLastFormat},
        {"zoom above the range", "0\r\n0\r\n117\r\n118\r\n99\r\nR\r\n", "20", "0\r\n0\r\n117\r\n118\r\n20\r\nR\r\n"},
        {"zoom 0", "0\r\n0\r\n117\r\n118\r\n0\r\nR\r\n", "1", "0\r\n0\r\n117\r\n118\r\n1\r\nR\r\n"},
        {"negative zoom", "0\r\n0\r\n117\r\n118\r\n-7\r\nR\r\n", "1", "0\r\n0\r\n117\r\n118\r\n1\r\nR\r\n"},
        {"LF line ends, hexadecimal zoom, lines after the 7th", "0\n1\n117\n118\n$0C\nVB\nx\nignored\n", "12",
         "0\r\n1\r\n117\r\n118\r\n12\r\nVB\r\nx\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Launch(c.File.c_str());
        EXPECT_FALSE(MessageBoxShown());
        EXPECT_EQ(ZoomText(), c.ZoomShown);
        ASSERT_NO_FATAL_FAILURE(PickingWorks());
        EXPECT_EQ(CloseAndReadOptions(), c.Written);
        EXPECT_FALSE(TemporaryFileLeft());
    }
}

TEST_F(OptionsFileTest, ABadFileIsReportedAndTheProgramGoesOnWithWhatItCouldRead) {
    PatternWindow solid(kSolidRect, [](int, int) { return kSolidColor; });
    struct Case {
        const char* Name;
        std::string File;
        std::string Message;  // a period is added only after a character above "."
        std::string Written;  // the lines read before the failure, the defaults after it
    };
    const Case cases[] = {
        {"letters in line 3", "0\r\n1\r\nF6\r\n118\r\n4\r\nHTML\r\n", "'F6' is not a valid integer value.",
         "0\r\n1\r\n117\r\n118\r\n1\r\n\r\n"},
        {"trailing space in line 5", "0\r\n5\r\n117\r\n16502\r\n4 \r\nVC\r\nx\r\n",
         "'4 ' is not a valid integer value.", "0\r\n5\r\n117\r\n16502\r\n1\r\n\r\n"},
        {"empty line 1", "\r\n0\r\n117\r\n118\r\n4\r\nHTML\r\n", "'' is not a valid integer value.",
         "0\r\n0\r\n117\r\n118\r\n1\r\n\r\n"},
        {"three lines only", "0\r\n2\r\n117\r\n", "List index out of bounds (3)", "0\r\n2\r\n117\r\n118\r\n1\r\n\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(LaunchThroughMessage(c.File.c_str()), c.Message);
        ASSERT_TRUE(app->Running());
        EXPECT_EQ(ZoomText(), "1");
        ASSERT_NO_FATAL_FAILURE(PickingWorks());
        EXPECT_EQ(CloseAndReadOptions(), c.Written);
    }
}

// The user's settings are in a file the program could not read: it goes on with the defaults and
// leaves the file as it is, saying so at close only when the session changed an option.
TEST_F(OptionsFileTest, AFileThatCannotBeReadAtStartIsReportedAndSurvivesTheSession) {
    const std::wstring path = sandbox.PathOf(L"tcr.ini");
    const std::string prepared = OptionsFile(1, 1, 32885, 16502, 7, "HTML", "$R");
    const std::string notSaved = "The options were not saved, so that " + Narrow(path) +
                                 " stays as it was: it could not be read when the program started.";
    struct Case {
        const char* Name;
        bool Folder;          // tcr.ini is a folder; otherwise another program holds it, sharing it with no one
        bool ChangeAnOption;  // the zoom goes up during the session
    };
    const Case cases[] = {
        {"held without sharing, nothing changed", false, false},
        {"held without sharing, the zoom changed", false, true},
        {"a folder, nothing changed", true, false},
        {"a folder, the zoom changed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        HANDLE held = INVALID_HANDLE_VALUE;
        if (c.Folder) {
            sandbox.MakeFolder(L"tcr.ini");
        } else {
            sandbox.WriteFile(L"tcr.ini", prepared);
            held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            ASSERT_NE(held, INVALID_HANDLE_VALUE);
        }
        EXPECT_EQ(LaunchThroughMessage(nullptr), "Cannot open file " + Narrow(path) + ".");
        // Released at once: from here on nothing but the program's choice keeps the file as it is.
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        ASSERT_TRUE(app->Running());
        EXPECT_EQ(ZoomText(), "1");
        if (c.ChangeAnOption) {
            ASSERT_NO_FATAL_FAILURE(Barrier());
            EXPECT_EQ(CloseThroughMessage(), notSaved);
        } else {
            EXPECT_TRUE(app->Close()) << "the program did not end without a message";
        }
        if (c.Folder) {
            const DWORD attributes = GetFileAttributesW(path.c_str());
            EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
            RemoveDirectoryW(path.c_str());
        } else {
            EXPECT_EQ(sandbox.ReadFile(L"tcr.ini"), prepared);
        }
        EXPECT_FALSE(TemporaryFileLeft());
    }
}

// Only the first seven lines are used, so only they are read: the rest of a huge file costs nothing.
TEST_F(OptionsFileTest, AHugeFileIsUsedForItsFirstLines) {
    const std::string used = OptionsFile(1, 0, 117, 118, 7, "DELPHI", "$R;$G;$B");
    std::string huge = used;
    const std::string junk = "not a line the program reads\r\n";
    huge.reserve(100 * 1024 * 1024);
    while (huge.size() < 100 * 1024 * 1024) huge += junk;
    Launch(huge.c_str());
    huge = std::string();
    EXPECT_FALSE(MessageBoxShown());
    EXPECT_EQ(ZoomText(), "7");
    EXPECT_EQ(CloseAndReadOptions(), used);
}

// A huge file without line ends is one huge bad line: the message shows its beginning and its
// end, and the program goes on and rewrites the file at close as for any bad line.
TEST_F(OptionsFileTest, AHugeBadLineIsReportedInShort) {
    std::string huge(100 * 1024 * 1024, '7');
    huge.front() = 'z';
    sandbox.WriteFile(L"tcr.ini", huge);
    huge = std::string();
    const std::string message = LaunchThroughMessage(nullptr);
    EXPECT_LT(message.size(), 1000u);
    EXPECT_TRUE(message.starts_with("'z777")) << message;
    EXPECT_TRUE(message.ends_with("777' is not a valid integer value.")) << message;
    ASSERT_TRUE(app->Running());
    EXPECT_EQ(ZoomText(), "1");
    EXPECT_EQ(CloseAndReadOptions(), "0\r\n0\r\n117\r\n118\r\n1\r\n\r\n");
}

TEST_F(OptionsFileTest, AFileThatCannotBeReplacedAtCloseIsKeptAndTheProgramStillEnds) {
    const std::string prepared = OptionsFile(0, 0, 117, 118, 4, "HTML", "$R");
    const std::wstring path = sandbox.PathOf(L"tcr.ini");
    struct Obstacle {
        const char* Name;
        std::function<HANDLE()> Set;  // returns a handle to close afterwards, if any
        std::function<void()> Clear;
    };
    const Obstacle obstacles[] = {
        {"held without sharing",
         [&] {
             return CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
         },
         [] {}},
        {"held open by another program",
         [&] {
             // Read access only, sharing reading only: no one may write, rename or delete it.
             return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
         },
         [] {}},
        {"read-only",
         [&] {
             SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY);
             return INVALID_HANDLE_VALUE;
         },
         [&] { SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL); }},
    };
    for (const Obstacle& obstacle : obstacles) {
        SCOPED_TRACE(obstacle.Name);
        Launch(prepared.c_str());
        // Something to write that differs from the file: the zoom goes up to 5.
        ASSERT_NO_FATAL_FAILURE(Barrier());
        ASSERT_EQ(ZoomText(), "5");
        HANDLE held = obstacle.Set();
        EXPECT_EQ(CloseThroughMessage(), "Cannot create file " + Narrow(path) + ".");
        if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
        obstacle.Clear();
        EXPECT_EQ(sandbox.ReadFile(L"tcr.ini"), prepared);
        EXPECT_FALSE(TemporaryFileLeft());
    }
}

}  // namespace
}  // namespace e2e
