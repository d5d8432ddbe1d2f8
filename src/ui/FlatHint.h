#pragma once
#include <windows.h>

#include <memory>
#include <string>

#include "ui/WinControl.h"

// The flat hint look of a form. The first one created sets the look of every hint.
class TFlatHint : public TComponent {
public:
    TFlatHint(TComponent* owner, std::string name);
    ~TFlatHint() override;
    TColor ArrowBackgroundColor = RGB(24, 132, 216);
    TColor ArrowColor = clWhite;
};

class THintController;

// The window a hint is drawn in: a tool window that never takes the focus or the mouse. It is one
// of the toolkit's windows, so its messages pass the one window procedure and its guard.
class THintWindow : public TWinControl {
public:
    explicit THintWindow(THintController& controller);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void FillCreateParams(CreateParams& params) override;

private:
    THintController& m_controller;
};

// Shows hints: 500 ms after the pointer comes to rest on a hinted control, 25 ms when it moves on
// from one hinted control to the next, hidden again after 5000 ms.
class THintController {
public:
    THintController();
    ~THintController();
    THintController(const THintController&) = delete;
    THintController& operator=(const THintController&) = delete;

    void SetStyle(const TFlatHint* style);
    void MouseOver(TControl* control);
    void Cancel();
    // A control or a hint look that is being destroyed: the controller lets go of it.
    void Forget(const TControl* control);
    void Forget(const TFlatHint* style);
    // The hint window, once a hint has been due (for tests).
    HWND Window() const { return m_window ? m_window->Handle() : nullptr; }
    bool Showing() const { return m_showing; }
    // The text of the hint shown last.
    const std::string& Text() const { return m_text; }

private:
    friend class THintWindow;
    HWND EnsureWindow();
    void ShowNow();
    void Hide();
    void Paint();
    void TimerFired(UINT_PTR timer);

    std::unique_ptr<THintWindow> m_window;
    const TFlatHint* m_style = nullptr;
    TControl* m_control = nullptr;
    bool m_showing = false;
    bool m_arrowOnLeft = true;
    bool m_arrowOnTop = true;
    std::string m_text;
    SIZE m_textSize{};
};
