// One version everywhere: the version resource of tinctora.exe, the About dialog's text, the
// notification icon's tip and the release zip's name all come from the project's version.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Version.h"
#include "forms/tcrAbout.h"

namespace {

struct FileVersion {
    unsigned Parts[4] = {0, 0, 0, 0};
    std::string Text;  // the "FileVersion" string
};

// The version resource of the program beside the test.
bool ReadProgramVersion(FileVersion& version) {
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring program(path, length);
    program = program.substr(0, program.find_last_of(L"\\/") + 1) + L"tinctora.exe";
    DWORD size = GetFileVersionInfoSizeW(program.c_str(), nullptr);
    if (size == 0) return false;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(program.c_str(), 0, size, block.data())) return false;
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    if (!VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedSize) || !fixed) return false;
    version.Parts[0] = HIWORD(fixed->dwFileVersionMS);
    version.Parts[1] = LOWORD(fixed->dwFileVersionMS);
    version.Parts[2] = HIWORD(fixed->dwFileVersionLS);
    version.Parts[3] = LOWORD(fixed->dwFileVersionLS);
    char* text = nullptr;
    UINT textSize = 0;
    if (VerQueryValueA(block.data(), "\\StringFileInfo\\040904E4\\FileVersion", reinterpret_cast<void**>(&text),
                       &textSize) &&
        text) {
        version.Text = text;
    }
    return true;
}

TEST(VersionTest, TheVersionResourceTheAboutTextAndTheTipAgree) {
    FileVersion version;
    ASSERT_TRUE(ReadProgramVersion(version)) << "tinctora.exe beside the test has no version resource";
    const std::string dotted = std::to_string(version.Parts[0]) + "." + std::to_string(version.Parts[1]) + "." +
                               std::to_string(version.Parts[2]) + "." + std::to_string(version.Parts[3]);
    EXPECT_EQ(version.Text, dotted) << "the version resource's text and numbers differ";
    EXPECT_EQ(dotted, TINCTORA_VERSION_TEXT) << "the program was built from another version";
    EXPECT_EQ(std::string(TINCTORA_RELEASE_NAME), "Tinctora-" + std::to_string(version.Parts[0]) + "." +
                                                      std::to_string(version.Parts[1]) + "." +
                                                      std::to_string(version.Parts[2]))
        << "the release zip's name";

    // What the user sees: the name with the major and minor version, as designed ("Tinctora 1.2").
    const std::string shown = "Tinctora " + std::to_string(version.Parts[0]) + "." + std::to_string(version.Parts[1]);
    EXPECT_EQ(std::string(TINCTORA_DISPLAY_NAME), shown) << "the notification icon's tip";
    TAboutForm about;
    EXPECT_EQ(about.Label2.Caption(), shown) << "the About dialog's text";
}

}  // namespace
