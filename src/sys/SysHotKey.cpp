#include "sys/SysHotKey.h"

#include <set>
#include <string>

int HotKeyCounter = 0;

namespace {
constexpr int kStringAtomBase = 0xC000;

// Ids registered and not yet released. A multiset, since failed atom additions all give the
// same id and each still has its release.
std::multiset<int>& HeldIds() {
    static std::multiset<int> held;
    return held;
}
}  // namespace

int RegisterSysHotKey(std::uint16_t ShortCut, HWND Window) {
    UINT modifiers = ShortCutToModifiers(ShortCut);
    UINT key = ShortCutToKey(ShortCut);
    std::string name = "tcrHotKey" + std::to_string(HotKeyCounter);
    ATOM atom = GlobalAddAtomA(name.c_str());
    int id = static_cast<int>(atom) - kStringAtomBase;
    ++HotKeyCounter;
    RegisterHotKey(Window, id, modifiers, key);
    HeldIds().insert(id);
    return id;
}

void UnregisterSysHotKey(int Id, HWND Window) {
    auto held = HeldIds().find(Id);
    if (held == HeldIds().end()) return;
    HeldIds().erase(held);
    UnregisterHotKey(Window, Id);
    GlobalDeleteAtom(static_cast<ATOM>(Id + kStringAtomBase));
}
