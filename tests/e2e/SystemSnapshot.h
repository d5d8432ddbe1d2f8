#pragma once
// What a program could leave behind outside its own folder: registry keys and values, and files
// in the user's and the system's folders. Two snapshots, taken before and after a run, show
// what changed.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace e2e {

// Each registry key (as "<root>\path") and value (as "<root>\path\\name") under the roots the
// user's programs can write, mapped to a digest of its type and data. Wine's own key
// HKCU\Software\Wine is left out.
std::map<std::string, std::string> RegistrySnapshot();

// Each file under the user's profile, the common application data and the Windows folder's
// top level, mapped to its size and last write time. Files under `excluded` (the temporary
// folder, where the tests themselves work) are left out.
std::map<std::string, std::string> FileSnapshot(const std::wstring& excluded);

// The entries that differ between two snapshots: added, removed or changed.
std::vector<std::string> Differences(const std::map<std::string, std::string>& before,
                                     const std::map<std::string, std::string>& after);

}  // namespace e2e
