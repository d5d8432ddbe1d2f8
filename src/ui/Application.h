#pragma once
#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/FontCache.h"
#include "ui/Form.h"
#include "win/Handles.h"

class TControl;
class THintController;
class TFlatHint;

// The program's application object: a hidden owner window for every form (it carries the
// taskbar button), the message loop, the default error display, fonts and hints.
class TApplication {
public:
    TApplication();
    ~TApplication();

    // The program from its start to its end, as WinMain runs it: `start` makes the main form (or
    // none, for a start that is to end at once), the loop runs until the program ends, and the
    // form is deleted. An exception that escapes where no window procedure stands in its way (a
    // start-up step, a form's constructor and its layout) is shown by the default error display.
    // Returns the exit code: 1 after such an error, else 0.
    int Execute(const std::function<TFormOwner<TForm>()>& start);
    void Initialize();
    const std::string& Title() const { return m_title; }
    void SetTitle(const std::string& title);
    HWND Handle() const { return m_handle; }
    HICON Icon() const { return m_icon.Get(); }

    TForm* MainForm() const { return m_mainForm; }
    void SetMainForm(TForm* form) { m_mainForm = form; }
    // Shows the main form and dispatches messages until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }
    // Translates and dispatches one message, with Tab moving between controls.
    void ProcessMessage(MSG& message);

    void HandleException(const std::exception& error);
    void HandleUnknownException();
    // Runs `action` where no exception may pass (a window procedure, a creation or close
    // step): one that escapes is shown by the default error display. False when one did.
    bool RunReportingErrors(const std::function<void()>& action);
    void ShowException(const std::string& message);
    // Makes the application's last active window (the main form or an open dialog) the foreground window.
    void BringToFront();
    // The owner window is visible while any form is, so the taskbar button follows the forms.
    void UpdateOwnerVisibility();
    // Whether the owner window has a taskbar button (it has none while a notification icon
    // stands for the program).
    void ShowTaskbarButton(bool shown);

    HFONT Font(const TFontStyle& style, UINT dpi);
    TFontCache& Fonts() { return m_fonts; }

    THintController& Hints();
    void HintMouseMove(TControl* control);
    void CancelHint();
    // Called as a control or a hint look goes away, so that no hint refers to it afterwards.
    void ControlDestroyed(const TControl* control);
    void HintLookDestroyed(const TFlatHint* style);

private:
    // Gives the focused control's form the first look at a key; false when the form took it.
    bool PreviewKey(MSG& message);
    static LRESULT CALLBACK OwnerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::string m_title;
    HWND m_handle = nullptr;
    IconHandle m_icon;
    TForm* m_mainForm = nullptr;
    bool m_terminated = false;
    bool m_started = false;  // Run has shown the main form
    TFontCache m_fonts;
    std::unique_ptr<THintController> m_hints;
};

extern TApplication Application;
