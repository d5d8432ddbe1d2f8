// The release zip as a user meets it: unpacked into a folder whose name has a space and a letter
// outside ASCII, started from there, used and closed. Its settings stay in that folder, and
// nothing is written anywhere else.
#include <set>

#include "DesktopFixture.h"
#include "PatternWindow.h"
#include "SystemSnapshot.h"

namespace e2e {
namespace {

// The names of the files in a folder and its subfolders, relative to it.
std::set<std::string> NamesIn(const std::wstring& folder, const std::string& prefix = "") {
    std::set<std::string> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            names.merge(NamesIn(folder + L"\\" + name, prefix + Narrow(name) + "/"));
        } else {
            names.insert(prefix + Narrow(name));
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

std::wstring TempFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    return temp;
}

class ReleaseTest : public DesktopTest {
protected:
    // The build unpacks the release zip beside the test program.
    const std::wstring m_unpacked = ProgramDirectory() + L"\\release\\" + Widen(TINCTORA_RELEASE_FOLDER);
    Sandbox m_folder{L"Tinctora release \u00e4 ", m_unpacked};
};

TEST_F(ReleaseTest, UnpackedAnywhereItRunsKeepsItsSettingsBesideItselfAndWritesNothingElse) {
    const std::set<std::string> shipped = NamesIn(m_folder.Folder());
    ASSERT_TRUE(shipped.count("tinctora.exe")) << "no tinctora.exe unpacked from the release zip";
    for (const char* name : {"color16.txt", "help.chm", "README.txt", "LICENSE", "CHANGELOG", "manual/index.htm"}) {
        EXPECT_TRUE(shipped.count(name)) << name << " is missing from the release zip";
    }
    const auto registryBefore = RegistrySnapshot();
    const auto filesBefore = FileSnapshot(TempFolder());

    app = std::make_unique<Tinctora>(m_folder);
    ASSERT_TRUE(app->Start()) << "the picker window did not appear";
    // A pick of a solid colour.
    PatternWindow solid(RECT{100, 100, 300, 300}, [](int, int) { return RGB(200, 30, 90); });
    ASSERT_NO_FATAL_FAILURE(ClickStart(POINT{101, 101}));
    ASSERT_TRUE(MoveUntil(POINT{150, 160}, [&] { return Field(6) == "#C81E5A"; }))
        << "HTML field shows \"" << Field(6) << "\"";
    ASSERT_NO_FATAL_FAILURE(StopPickingAt(POINT{170, 140}));
    // An option changed: automatic copy ticked.
    OptionsDialog dialog = OpenOptions();
    ASSERT_TRUE(dialog.Open());
    dialog.ClickCheckBox();
    ASSERT_TRUE(WaitUntil([&] { return dialog.Ticked(); })) << "the check box did not tick";
    dialog.ClickOK();
    ASSERT_TRUE(DialogClosed(dialog.Window()));
    ASSERT_TRUE(app->Close()) << "the program did not end";

    std::string ini = m_folder.ReadFile(L"tcr.ini").value_or("<no tcr.ini>");
    EXPECT_EQ(ini.substr(0, 3), "1\r\n") << "tcr.ini beside the program does not keep the option: " << ini;
    std::set<std::string> expected = shipped;
    expected.insert("tcr.ini");
    expected.insert("tcr-recent.ini");  // the colour the pick showed, kept beside the settings
    EXPECT_EQ(NamesIn(m_folder.Folder()), expected);
    EXPECT_EQ(Differences(registryBefore, RegistrySnapshot()), std::vector<std::string>{});
    EXPECT_EQ(Differences(filesBefore, FileSnapshot(TempFolder())), std::vector<std::string>{});
}

}  // namespace
}  // namespace e2e
