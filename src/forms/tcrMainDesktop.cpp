// The picker window on the desktop: the system hot keys, the notification icon and hiding, the
// Options and About dialogs, the help file, and coming forward for a second start.
#include "forms/tcrMain.h"

#include <memory>

#include "Version.h"
#include "core/ScopeExit.h"
#include "core/ShortCut.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrAbout.h"
#include "forms/tcrOpt.h"
#include "sys/Help.h"
#include "sys/SingleInstance.h"
#include "sys/SysHotKey.h"
#include "sys/TrayIcon.h"
#include "ui/Application.h"

void TMainForm::RegisterHotKeys() {
    // A pair registered while the program ends would never be released.
    if (m_closed || Application.Terminated()) return;
    m_startStopKey = TSysHotKey(Options.StartStopKey, Handle());
    m_copyKey = TSysHotKey(Options.CopyKey, Handle());
}

void TMainForm::UnregisterHotKeys() {
    m_startStopKey.Release();
    m_copyKey.Release();
}

LRESULT TMainForm::HandleHotKey(LPARAM lParam) {
    // Which key fired is decided by the current options, the start/stop key first.
    std::uint16_t shortCut = HotKeyToShortCut(LOWORD(lParam), HIWORD(lParam));
    if (shortCut == Options.StartStopKey) {
        Show();
        Application.BringToFront();
        btnStartStop.Click();
        return 1;
    }
    if (shortCut == Options.CopyKey) {
        btnCopy.Click();
        return 1;
    }
    return 0;
}

void TMainForm::ShowDialog(const std::function<std::unique_ptr<TForm>()>& create) {
    // The keys are released while a dialog is open, so they cannot act behind it, and are
    // registered again afterwards with whatever the dialog stored. The dialog is destroyed as
    // soon as it closes, its window first.
    UnregisterHotKeys();
    ScopeExit registerAgain([this] { RegisterHotKeys(); });
    TFormOwner<TForm> dialog = create();
    dialog->ShowModal();
}

void TMainForm::btnOptClick(TObject*) {
    ShowDialog([] { return std::make_unique<TOptForm>(); });
}

void TMainForm::btnAboutClick(TObject*) {
    ShowDialog([] { return std::make_unique<TAboutForm>(); });
}

void TMainForm::imgHelpClick(TObject*) { OpenHelpFile(Handle()); }

void TMainForm::AddTrayIcon() {
    // Whichever comes first, the timer set at creation or a restarted shell's message, adds it.
    KillTimer(Handle(), kTrayIconTimerId);
    // With the icon in place the program needs no taskbar button (FormCreate takes it away
    // before the window first shows); without the icon the button comes back.
    if (!m_trayIcon.Add(Handle(), kTrayMessage, Application.Icon(), TINCTORA_DISPLAY_NAME)) {
        Application.ShowTaskbarButton(true);
    }
}

void TMainForm::RemoveTrayIcon() { m_trayIcon.Remove(); }

LRESULT TMainForm::HandleTrayMessage(LPARAM lParam) {
    if (m_trayBusy) return 1;
    m_trayBusy = true;
    ScopeExit clearBusy([this] { m_trayBusy = false; });
    switch (static_cast<UINT>(lParam)) {
        case WM_LBUTTONDOWN:
            Show();
            Application.BringToFront();
            break;
        case WM_RBUTTONDOWN:
            Close();
            break;
        default:
            break;
    }
    return 1;
}

void TMainForm::imgMinClick(TObject*) { Hide(); }

LRESULT TMainForm::HandleBringForward() {
    // A picker that is closing does not answer: the later start waits until this copy has ended
    // and saved its options, then runs in its place.
    if (m_closed || Application.Terminated()) return 0;
    Show();
    Application.BringToFront();
    return kCameForward;
}
