#pragma once
#include <memory>
#include <utility>

#include "ui/WinControl.h"

enum class TWindowState { wsNormal, wsMaximized };
enum class TCloseAction { caNone, caHide, caFree };
constexpr int mrNone = 0;
constexpr int mrCancel = 2;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// A top-level window without a system border, owned by the application's window. Left and Top
// are screen pixels; the client size is designed and scales with the monitor's DPI.
class TForm : public TWinControl {
public:
    TForm(TComponent* owner, std::string name);
    ~TForm() override;

    UINT FormDpi() const { return m_dpi; }
    void SetClientSize(int width, int height) { SetBounds(Left(), Top(), width, height); }

    std::string Caption;
    // The form's OnKeyDown sees a key before the focused control does; a Key set to 0 stops it there.
    bool KeyPreview = false;
    TNotifyEvent OnCreate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    // F1, and the context-menu key or Shift+F10, while the form or one of its controls has the
    // keyboard focus (CommandKeys.h).
    TNotifyEvent OnHelp;
    TNotifyEvent OnContextPopup;

    void Show();
    void Hide();
    // Closes as the toolkit does: a modal form ends its modal display with mrCancel; the main
    // form asks OnCloseQuery, runs OnClose and ends the application.
    void Close();
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }
    bool Modal() const { return m_modal; }

    // The state the program has put the window in, which the window is kept in: a change of its
    // state or size made by the system (under Wine, a window manager's late report of an earlier
    // maximize or restore) is undone, so the window and the program never part.
    TWindowState WindowState() const { return m_windowState; }
    void SetWindowState(TWindowState state);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string AccessibleName() const override { return Caption; }
    const char* AccessibleAction() const override { return nullptr; }

protected:
    TAccessibleRole KindRole() const override { return TAccessibleRole::Client; }
    // Creates the window tree and runs OnCreate; a derived form's constructor calls it last.
    void FinishCreation();
    void FillCreateParams(CreateParams& params) override;
    RECT WindowRectInParent() const override;

private:
    // Posted when the window has left its state; handled once the system's change is complete.
    static constexpr UINT kHoldStateMessage = WM_APP + 0x3F0;
    // How often the window is put back after one change of state, so a window manager that
    // keeps changing it cannot keep the program busy for ever.
    static constexpr int kHoldAttempts = 8;

    void ApplyDpi(UINT dpi);
    // Whether the window shows m_windowState: maximized over the whole desktop, or normal at
    // its designed size.
    bool WindowShowsState() const;
    void RequestHoldState();
    void HoldState();

    UINT m_dpi;
    TWindowState m_windowState = TWindowState::wsNormal;
    bool m_holdRequested = false;
    int m_holdAttemptsLeft = kHoldAttempts;
    int m_modalResult = mrNone;
    bool m_modal = false;
};

// Deletes a form after destroying its window. Destroying a window sends its last messages (the
// focus leaving, each child window going, WM_DESTROY), which reach the form's HandleMessage and
// its handlers, and those may use any member of the derived form. ~TForm comes too late for
// them: the derived form's members are gone by then. So the program holds each form in a
// TFormOwner, and every window goes while its whole form still exists. (A derived form could
// destroy its window in its own destructor instead, but every form would have to remember to;
// the owner does it once for all of them.)
struct TFormDeleter {
    TFormDeleter() = default;
    // A form handed over in a std::unique_ptr comes under the same rule.
    template <typename Form>
    TFormDeleter(const std::default_delete<Form>&) {}
    void operator()(TForm* form) const;
};
template <typename Form>
using TFormOwner = std::unique_ptr<Form, TFormDeleter>;

template <typename Form, typename... Args>
TFormOwner<Form> MakeForm(Args&&... args) {
    return TFormOwner<Form>(new Form(std::forward<Args>(args)...));
}
