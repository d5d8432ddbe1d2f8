#include "ui/CommandKeys.h"

#include "ui/Application.h"
#include "ui/Events.h"
#include "ui/Form.h"

namespace {
bool Held(int key) { return GetKeyState(key) < 0; }

// The release of a key the form took: left to the system it would open the edit's own menu
// (the context-menu key) or the window menu (F10).
WPARAM g_releaseToSwallow = 0;

TNotifyEvent* HandlerFor(TForm& form, const MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_F1 && !Held(VK_SHIFT) && !Held(VK_CONTROL) &&
        !Held(VK_MENU)) {
        return &form.OnHelp;
    }
    // Ctrl and Alt are left alone: a hot-key control may be taking the combination.
    bool menuKey = message.message == WM_KEYDOWN && message.wParam == VK_APPS && !Held(VK_CONTROL) && !Held(VK_MENU);
    bool shiftF10 = message.message == WM_SYSKEYDOWN && message.wParam == VK_F10 && Held(VK_SHIFT) &&
                    !Held(VK_CONTROL) && !Held(VK_MENU);
    return menuKey || shiftF10 ? &form.OnContextPopup : nullptr;
}
}  // namespace

bool RunCommandKey(const MSG& message) {
    if ((message.message == WM_KEYUP || message.message == WM_SYSKEYUP) && g_releaseToSwallow &&
        message.wParam == g_releaseToSwallow) {
        g_releaseToSwallow = 0;
        return true;
    }
    if (message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) return false;
    // A hot-key control is where F1 or Shift+F10 is chosen as a key; the system's own dialogs
    // leave it every key too.
    TWinControl* focused = TWinControl::FromHandle(message.hwnd);
    if (focused && focused->TakesEveryKey()) {
        g_releaseToSwallow = 0;
        return false;
    }
    auto* form = dynamic_cast<TForm*>(TWinControl::FromHandle(GetAncestor(message.hwnd, GA_ROOT)));
    TNotifyEvent* handler = form ? HandlerFor(*form, message) : nullptr;
    if (!handler || !*handler) {
        // A release the menu took is not waited for beyond the next key.
        g_releaseToSwallow = 0;
        return false;
    }
    if (message.wParam != VK_F1) g_releaseToSwallow = message.wParam;
    // The handler may open a menu or a dialog, or close the form.
    Application.RunReportingErrors([&] { RaiseEvent(*handler, form); });
    return true;
}
