// Shortcuts pressed with their modifiers, held until the program has acted on them.
#include <cstdio>

#include "HotKeys.h"
#include "Input.h"
#include "Wait.h"

namespace e2e {

namespace {
struct ModifierKey {
    std::uint16_t Bit;
    WORD Key;
};
constexpr ModifierKey kModifierKeys[] = {{kCtrl, VK_CONTROL}, {kShift, VK_SHIFT}, {kAlt, VK_MENU}};

void SendKey(WORD key, bool up) {
    INPUT input = KeyInput(key, up);
    SendInput(1, &input, sizeof input);
}

bool KeyIsDown(WORD key) { return (GetAsyncKeyState(key) & 0x8000) != 0; }

bool ModifiersDown(std::uint16_t shortCut) {
    for (const ModifierKey& modifier : kModifierKeys) {
        if ((shortCut & modifier.Bit) && !KeyIsDown(modifier.Key)) return false;
    }
    return true;
}

void ReleaseModifiers() {
    for (const ModifierKey& modifier : kModifierKeys) {
        if (KeyIsDown(modifier.Key)) SendKey(modifier.Key, true);
    }
}
}  // namespace

bool PressShortCut(std::uint16_t shortCut, const std::function<bool()>& seen) {
    const WORD key = static_cast<WORD>(ShortCutKey(shortCut));
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        // Start from a keyboard with no modifier down, whatever an earlier step left behind.
        ReleaseModifiers();
        for (const ModifierKey& modifier : kModifierKeys) {
            if (shortCut & modifier.Bit) SendKey(modifier.Key, false);
        }
        bool held = WaitUntil([&] { return ModifiersDown(shortCut); }, 2000ms);
        SendKey(key, false);
        SendKey(key, true);
        if (!seen) {
            ReleaseModifiers();
            return held;
        }
        // The modifiers stay down until the program has acted on the key. Wine brings its key
        // state in line with the X server's keyboard, which never sees injected keys, when an X
        // window gains the focus or the pointer; a modifier released that way before the key
        // went down makes another shortcut. Only then is the press repeated.
        bool lost = !held;
        bool shown = WaitUntil([&] {
            if (seen()) return true;
            lost = lost || !ModifiersDown(shortCut);
            return false;
        });
        ReleaseModifiers();
        if (shown) return true;
        if (!lost || attempt == kAttempts) return false;
        std::fprintf(stderr,
                     "note: a modifier of shortcut %u was released by the system before the key acted; "
                     "pressing it again\n",
                     shortCut);
    }
}

}  // namespace e2e
