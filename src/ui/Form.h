#pragma once
#include "ui/WinControl.h"

enum class TWindowState { wsNormal, wsMaximized };
enum class TCloseAction { caNone, caHide, caFree };
constexpr int mrNone = 0;
constexpr int mrOk = 1;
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

    void Show();
    void Hide();
    // Closes as the toolkit does: a modal form ends its modal display with mrCancel; the main
    // form asks OnCloseQuery, runs OnClose and ends the application.
    void Close();
    int ShowModal();
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result) { m_modalResult = result; }
    bool Modal() const { return m_modal; }

    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // Creates the window tree and runs OnCreate; a derived form's constructor calls it last.
    void FinishCreation();
    void FillCreateParams(CreateParams& params) override;
    RECT WindowRectInParent() const override;

private:
    void ApplyDpi(UINT dpi);

    UINT m_dpi;
    TWindowState m_pendingState = TWindowState::wsNormal;
    int m_modalResult = mrNone;
    bool m_modal = false;
};
