#pragma once
#include <vector>

#include "ui/Control.h"

// A control with a window of its own. Our own window classes share one window procedure;
// standard controls (EDIT, up-down, ...) are subclassed onto the same path. Messages reach
// the virtual HandleMessage; exceptions stop at the window procedure and go to the
// application's error display.
class TWinControl : public TControl {
public:
    TWinControl(TComponent* owner, std::string name);
    ~TWinControl() override;

    HWND Handle() const { return m_handle; }
    bool HandleAllocated() const { return m_handle != nullptr; }
    // Creates this window and, recursively, those of its children.
    void CreateHandle();
    void DestroyHandle();

    const std::vector<TControl*>& Controls() const { return m_controls; }

    TColor Color;
    // A frame without a window of its own: its parent draws it as it draws the windowless
    // controls, and its windowed children get their windows in the nearest window above it, so
    // there is one window fewer to create, show and paint. Only for a frame that holds windowed
    // controls lying inside it and stays shown and enabled: nothing clips its children to it, and
    // hiding or disabling it would not reach them. Set before the window is made.
    bool Windowless = false;
    // Width of the inner border (designed pixels) that aligned children keep free; one designed
    // pixel stays one physical pixel.
    int BorderWidth = 0;
    bool TabStop = false;

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    bool IsWindowed() const override { return !Windowless; }
    void SetVisible(bool visible) override;
    void SetEnabled(bool enabled) override;
    void Invalidate() override;
    // Marks an area of the client to be painted; a windowless frame marks it in the window it lies in.
    void InvalidateArea(RECT area);
    void Paint(HDC dc, const RECT& bounds) override;
    // Draws an area of the client at once, exactly as a paint would: cheaper than a paint message
    // for what changes at every pointer move. An area that was `invalidated` is taken off what
    // waits to be painted (which costs a call to the window server).
    void PaintNow(const RECT& area, bool invalidated);
    void UpdateBounds() override;
    void SetFocus();
    bool Focused() const;

    // Pixel rectangle given to a child with the given alignment.
    RECT AlignedRect(const TControl* child) const;
    // The windowless child under a point of the client area, topmost first.
    TControl* GraphicControlAt(POINT point) const;

    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // A control that records the keys typed into it (a hot-key control) sees every key while it
    // has the focus, F1 and the menu keys included, before the form's command keys.
    virtual bool TakesEveryKey() const { return false; }
    static TWinControl* FromHandle(HWND window);
    static void RegisterWindowClass();
    // The class of every window made from our own class, forms included.
    static const wchar_t* WindowClassName();

protected:
    struct CreateParams {
        const wchar_t* ClassName = nullptr;  // nullptr: our own window class
        DWORD Style = 0;
        DWORD ExStyle = 0;
        std::wstring Caption;
    };
    virtual void FillCreateParams(CreateParams& params);
    virtual void HandleCreated() {}
    // A notification (WM_COMMAND, WM_NOTIFY, WM_VSCROLL, WM_CTLCOLOR*) that this control sent
    // to its parent; true when handled, with the message result.
    virtual bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        (void)message;
        (void)wParam;
        (void)lParam;
        (void)result;
        return false;
    }
    // Draws the window's background into the buffered paint DC: its colour, unless the window
    // shows something else behind everything it holds.
    virtual void PaintBackground(HDC dc, const RECT& client);
    // Draws what the control itself shows (a frame, a caption, a mark) over its background and
    // under its windowless children.
    virtual void PaintContent(HDC dc, const RECT& client) {
        (void)dc;
        (void)client;
    }
    LRESULT DefaultHandler(UINT message, WPARAM wParam, LPARAM lParam);
    virtual RECT WindowRectInParent() const;
    // How the toolkit subclasses a standard window: `procedure` takes the place of the window's
    // own, which is returned, to be called with every message the new one passes on.
    static WNDPROC Subclass(HWND window, WNDPROC procedure);

private:
    friend class TControl;
    // The window this control's client lies in, and where its client's corner lies in it: its
    // own window, or for a windowless frame that of the nearest windowed control above it.
    HWND HostHandle() const;
    void CreateChildHandles();
    POINT HostOffset() const;
    RECT PlaceInHost() const;
    void AddControl(TControl* control);
    void RemoveControl(TControl* control);
    void PaintWindow();
    // The background and then the content: all that lies under the windowless children.
    void PaintSelf(HDC dc, const RECT& client);
    // Draws an area of the client; `dcClipped` when the DC already draws nowhere else (a paint
    // message's DC, clipped by the system to what needs painting).
    void PaintArea(HDC dc, const RECT& area, bool dcClipped);
    bool HandleMouse(UINT message, WPARAM wParam, LPARAM lParam);
    void MouseMoved(POINT point, TShiftState shift);
    void ButtonPressed(TMouseButton button, bool doubleClick, POINT point, TShiftState shift);
    void ButtonReleased(TMouseButton button, POINT point, TShiftState shift);
    // A point of this window's client area in `target`'s own coordinates.
    POINT PointIn(const TControl* target, POINT point) const;
    void SetHoverControl(TControl* control);
    bool HandleSetCursor(WPARAM wParam, LPARAM lParam);
    // Runs OnKeyDown or OnKeyPress, which may change the key in wParam; false when a handler
    // dealt with the key.
    bool PassKeyToHandlers(UINT message, WPARAM& wParam);
    // Hands a notification to the child window that sent it; true when that child handled it.
    bool RouteNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_handle = nullptr;
    bool m_subclassed = false;
    WNDPROC m_standardProc = nullptr;  // the standard control's own window procedure
    std::vector<TControl*> m_controls;
    TControl* m_captureControl = nullptr;  // pressed windowless child that receives the mouse until release
    bool m_captureSelf = false;
    bool m_clicked = false;  // left button went down on the capture target
    TControl* m_hoverControl = nullptr;
    bool m_trackingLeave = false;
};
