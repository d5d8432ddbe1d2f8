// The shipped program file: small and self-contained.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Fixture.h"
#include "StartupDlls.h"

namespace e2e {
namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The names of the DLLs a PE file imports from, read from its import directory.
std::vector<std::string> ImportedDlls(const std::vector<char>& file) {
    auto at = [&](size_t offset, size_t size) { return offset + size <= file.size() ? file.data() + offset : nullptr; };
    auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(at(0, sizeof(IMAGE_DOS_HEADER)));
    if (!dos) return {};
    auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(at(dos->e_lfanew, sizeof(IMAGE_NT_HEADERS64)));
    if (!nt || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC) return {};
    auto* sections = IMAGE_FIRST_SECTION(nt);
    auto fileOffset = [&](DWORD rva) -> size_t {
        for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i) {
            const IMAGE_SECTION_HEADER& section = sections[i];
            if (rva >= section.VirtualAddress && rva < section.VirtualAddress + section.Misc.VirtualSize) {
                return rva - section.VirtualAddress + section.PointerToRawData;
            }
        }
        return file.size();
    };
    std::vector<std::string> names;
    DWORD importRva = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (size_t offset = fileOffset(importRva);; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        auto* import = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(at(offset, sizeof(IMAGE_IMPORT_DESCRIPTOR)));
        if (!import || import->Name == 0) break;
        const char* name = at(fileOffset(import->Name), 1);
        if (name) names.emplace_back(name, strnlen(name, file.data() + file.size() - name));
    }
    return names;
}

// The program's imports are exactly the DLLs the start-up benchmark's floor loads, so the floor
// keeps up with the program; the DLLs of features used now and then are loaded on first use.
TEST(ProgramFile, IsAtMostOneMebibyteAndImportsTheStartupDllsOfTheBenchmark) {
    Sandbox sandbox;
    std::optional<std::string> bytes = sandbox.ReadFile(L"tinctora.exe");
    ASSERT_TRUE(bytes.has_value());
    std::vector<char> file(bytes->begin(), bytes->end());
    EXPECT_LE(file.size(), 1024u * 1024u);

    std::set<std::string> imported;
    for (const std::string& dll : ImportedDlls(file)) imported.insert(Lower(dll));
    ASSERT_FALSE(imported.empty()) << "no import directory found";
    std::set<std::string> benchmarked;
    for (const wchar_t* dll : kStartupDlls) benchmarked.insert(Lower(Narrow(dll)));
    EXPECT_EQ(imported, benchmarked) << "bench/StartupDlls.h lists other DLLs than tinctora.exe imports";
    for (const char* onFirstUse : {"comdlg32.dll", "mscms.dll", "oleacc.dll"}) {
        EXPECT_EQ(benchmarked.count(onFirstUse), 0u) << onFirstUse << " is loaded at start";
    }
}

}  // namespace
}  // namespace e2e
