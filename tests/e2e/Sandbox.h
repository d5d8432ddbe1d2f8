#pragma once
// The folder a test runs tinctora.exe in: fresh for each test, removed with everything in it.
#include <optional>
#include <string>

namespace e2e {

// A fresh temporary folder holding tinctora.exe and its data files, in the temporary folder or
// in the given one.
class Sandbox {
public:
    explicit Sandbox(const std::wstring& parent = L"");
    // A fresh temporary folder whose name starts with `prefix`, holding a copy of `source` and
    // everything in it.
    Sandbox(const std::wstring& prefix, const std::wstring& source);
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::wstring& Folder() const { return m_folder; }
    std::wstring PathOf(const std::wstring& name) const { return m_folder + L"\\" + name; }
    void WriteFile(const std::wstring& name, const std::string& bytes) const;
    std::optional<std::string> ReadFile(const std::wstring& name) const;
    void RemoveFile(const std::wstring& name) const;
    // A folder in place of a file, as a hostile or damaged installation may have.
    void MakeFolder(const std::wstring& name) const;
    // What went wrong while the folder was made, or empty.
    const std::string& Problem() const { return m_problem; }

private:
    std::wstring m_folder;
    std::string m_problem;
};

// The folder of the test program, where the build puts tinctora.exe and its data files.
std::wstring ProgramDirectory();

}  // namespace e2e
