/*
 * Looks up and clears the program's numbered atoms in the global table, and probes a key by
 * registering it for a moment.
 */
#include "HotKeys.h"

namespace e2e {

namespace {
constexpr int kProbeId = 0xBF00;

std::string AtomName(int number) { return "tcrHotKey" + std::to_string(number); }
}  // namespace

std::vector<std::string> HotKeyAtomsPresent(int last) {
    std::vector<std::string> present;
    for (int number = 0; number <= last; ++number) {
        if (GlobalFindAtomA(AtomName(number).c_str()) != 0) present.push_back(AtomName(number));
    }
    return present;
}

void DeleteHotKeyAtoms(int last) {
    for (int number = 0; number <= last; ++number) {
        // An atom goes only when its last reference is deleted, so the deletion repeats until the
        // name is not found, at most 100 times.
        for (int reference = 0; reference < 100; ++reference) {
            ATOM atom = GlobalFindAtomA(AtomName(number).c_str());
            if (atom == 0) break;
            GlobalDeleteAtom(atom);
        }
    }
}

bool HotKeyIsFree(std::uint16_t shortCut) {
    if (!RegisterHotKey(nullptr, kProbeId, ShortCutModifiers(shortCut), ShortCutKey(shortCut))) return false;
    UnregisterHotKey(nullptr, kProbeId);
    return true;
}

}  // namespace e2e
