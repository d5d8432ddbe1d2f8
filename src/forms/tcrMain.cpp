// The picker window's life: the creation steps, the close steps and the
// messages it handles itself. The layout is in tcrMainLayout.cpp; picking, copying and the
// desktop (hot keys, notification icon, dialogs) each have a file of their own.
#include "forms/tcrMain.h"

#include <windowsx.h>

#include "core/tcrRWOpt.h"
#include "sys/OptionsFile.h"
#include "sys/SingleInstance.h"
#include "ui/Application.h"
#include "ui/Screen.h"

namespace {
constexpr int kPickCursor = 1;
}  // namespace

void TMainForm::FormCreate(TObject*) {
    // Each step that fails shows its message and the later steps still run, so the window
    // always ends up usable.
    //
    // The notification icon is added after the window has first been painted: the shell takes
    // 10 to 20 ms to answer (under Wine), which a person would otherwise wait for before seeing
    // anything. A timer comes after every waiting paint, so it runs once the window shows. The
    // icon stands for the program in place of a taskbar button, which is taken away now, before
    // the window appears, and comes back if the icon cannot be added.
    Application.ShowTaskbarButton(false);
    SetTimer(Handle(), kTrayIconTimerId, 0, nullptr);
    RunStep([] { ReadOptions(); });
    RunStep([this] { ReadRecentSettings(); });
    RunStep([this] { ReadReadingSettings(); });
    udZoom.SetPosition(static_cast<std::int16_t>(Options.Zoom));
    CopyTarget = FormatNamed(Options.LastFormat);
    RunStep([this] { RegisterHotKeys(); });
    RunStep([this] { LoadColorList(); });
    RunStep([this] {
        Screen.SetCursor(kPickCursor, LoadCursorW(GetModuleHandleW(nullptr), L"PICKCURSOR"));
        Cursor = kPickCursor;
    });
}

void TMainForm::FormCloseQuery(TObject*, bool&) {
    // A pick under way ends as Escape ends it: the window is normal again before the close steps.
    CancelPicking();
    SetWindowState(TWindowState::wsNormal);
}

void TMainForm::FormClose(TObject*, TCloseAction&) {
    if (m_closed) return;
    m_closed = true;
    RunStep([this] { RemoveTrayIcon(); });
    // A failed write is reported, and the program still ends.
    RunStep([] { WriteOptions(); });
    RunStep([this] { WriteRecentSettings(); });
    RunStep([this] { WriteReadingSettings(); });
    RunStep([this] { UnregisterHotKeys(); });
    ColorList.clear();
}

void TMainForm::RunStep(const std::function<void()>& step) { Application.RunReportingErrors(step); }

LRESULT TMainForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;  // never erased: in picking mode the still screen image shows
    if (message == WM_HOTKEY) return HandleHotKey(lParam);
    if (message == kTrayMessage) return HandleTrayMessage(lParam);
    if (message == WM_TIMER && wParam == TPointerCheck::kTimerId) {
        m_pointerCheck.Tick();
        return 0;
    }
    if (message == WM_TIMER && wParam == kTrayIconTimerId) {
        KillTimer(Handle(), kTrayIconTimerId);
        if (!m_closed) RunStep([this] { AddTrayIcon(); });
        return 0;
    }
    if (message == WM_CONTEXTMENU) {
        // A right click on the client area, passed up from the window under the pointer; the
        // keys that open the menu are taken before they become this message.
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (at.x == -1 && at.y == -1) FormContextPopup(this);
        else FormContextMenu(at);
        return 0;
    }
    if (IsBringForwardRequest(message, wParam, lParam)) return HandleBringForward();
    static const UINT taskbarCreated = RegisterWindowMessageW(L"TaskbarCreated");
    if (message == taskbarCreated && !m_closed) {
        // The shell restarted and forgot its icons.
        AddTrayIcon();
        return 0;
    }
    if (message == WM_ENDSESSION && wParam) {
        // Windows is logging off or shutting down: save and clean up as at a normal close.
        TCloseAction action = TCloseAction::caFree;
        FormClose(this, action);
        return 0;
    }
    return TModelForm::HandleMessage(message, wParam, lParam);
}
