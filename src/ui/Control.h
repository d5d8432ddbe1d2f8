#pragma once
#include <windows.h>

#include <string>

#include "ui/Accessible.h"
#include "ui/Component.h"

using TColor = COLORREF;  // 0x00BBGGRR
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clBlue = 0xFF0000;
TColor clBtnFace();
TColor clBtnShadow();
TColor clWindow();
TColor clWindowText();

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = unsigned;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

// Cursor numbers of the screen's cursor table; 0 keeps the default arrow.
constexpr int crDefault = 0;
constexpr int crHandPoint = -21;

enum class TAlign { alNone, alTop, alClient };

class TWinControl;
class TForm;

// Anything placed on a form. Positions and sizes are kept as designed (96 DPI, relative to the
// parent) and scaled to pixels for the form's DPI. Controls without a window of their own are
// drawn by their parent, in creation order, and get their mouse events from it.
class TControl : public TComponent {
public:
    TControl(TComponent* owner, std::string name);
    ~TControl() override;

    TWinControl* Parent() const { return m_parent; }
    void SetParent(TWinControl* parent);
    TForm* ParentForm() const;

    int Left() const { return m_left; }
    int Top() const { return m_top; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    void SetBounds(int left, int top, int width, int height);
    void SetLeft(int left) { SetBounds(left, m_top, m_width, m_height); }
    void SetTop(int top) { SetBounds(m_left, top, m_width, m_height); }
    // Places the control at device pixels instead of designed units (a form on the screen,
    // a panel that must stay at a screen position).
    void SetPixelPosition(int left, int top);
    TAlign Align() const { return m_align; }
    void SetAlign(TAlign align);

    bool Visible() const { return m_visible; }
    virtual void SetVisible(bool visible);
    bool Enabled() const { return m_enabled; }
    virtual void SetEnabled(bool enabled);

    std::string Hint;
    bool ShowHint = false;
    int Cursor = crDefault;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // Runs whatever OnClick holds now, exactly as a click with the mouse does. Every event runs a
    // copy of its handler (RaiseEvent, Events.h), so a handler may replace itself.
    virtual void Click();
    virtual void DblClick();
    // A left press and release over the control; a click for most controls.
    virtual void MouseClicked() { Click(); }
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}

    // The looks of a layout row (TLook flags, Layout.h) this kind of control can take, and taking
    // them; every control can show a hint.
    virtual unsigned AcceptedLooks() const;
    virtual void TakeLook(unsigned look);
    // Takes a layout row's first text (a caption, or an edit's text); false for a control that
    // shows no text of its own.
    virtual bool TakeFirstText(const std::string&) { return false; }

    virtual bool IsWindowed() const { return false; }
    // True when Paint covers every pixel of the control's bounds once, whatever lies below.
    virtual bool Opaque() const { return false; }
    // True when Paint draws nothing outside the bounds and leaves the DC's state (objects, modes,
    // clipping, origin) as it found it, so a paint can draw it with no clipping and no saved state
    // of its own: each of those is a call into the graphics system, dear at every pointer move.
    virtual bool PaintsWithinBounds() const { return false; }
    // Controls that do not take double-clicks see the second press as an ordinary one.
    virtual bool AcceptsDoubleClicks() const { return true; }
    // Draws a windowless control; `bounds` is its rectangle in the parent's pixels.
    virtual void Paint(HDC dc, const RECT& bounds);
    virtual void Invalidate();

    UINT Dpi() const;
    int Scale(int designed) const;
    // The control's rectangle in its parent's client pixels.
    RECT BoundsRect() const;
    // Pixel size of the control.
    int PixelWidth() const;
    int PixelHeight() const;
    // Applies the designed bounds to the window (windowed controls) or repaints.
    virtual void UpdateBounds();

    // What a screen reader is told. The role is that of the control's kind unless the form sets
    // another; the name is the caption, else the name the form gives, else the hint; the value
    // and the description come from the form where the control has one.
    void SetAccessibleRole(TAccessibleRole role) { m_accessibleRole = role; }
    void SetAccessibleName(std::string name) { m_accessibleName = std::move(name); }
    void SetAccessibleValue(std::function<std::string()> value) { m_accessibleValue = std::move(value); }
    void SetAccessibleDescription(std::function<std::string()> description) {
        m_accessibleDescription = std::move(description);
    }
    TAccessibleRole AccessibleRole() const;
    virtual std::string AccessibleName() const;
    virtual std::string AccessibleValue() const;
    std::string AccessibleDescription() const;
    // STATE_SYSTEM_* flags: unavailable, invisible, focused, read-only, and what a kind adds.
    virtual DWORD AccessibleState() const;
    // What the default action is called, or nullptr when there is none; it does what a click does.
    virtual const char* AccessibleAction() const;
    virtual void DoAccessibleAction() { MouseClicked(); }

protected:
    virtual TAccessibleRole KindRole() const { return TAccessibleRole::None; }
    // Records where the system put the control, in pixels, without moving it again.
    void KeepPixelPosition(int left, int top);

private:
    friend class TWinControl;
    TWinControl* m_parent = nullptr;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    TAlign m_align = TAlign::alNone;
    bool m_positionInPixels = false;
    bool m_visible = true;
    bool m_enabled = true;
    TAccessibleRole m_accessibleRole = TAccessibleRole::Automatic;
    std::string m_accessibleName;
    std::function<std::string()> m_accessibleValue;
    std::function<std::string()> m_accessibleDescription;
};

TShiftState ShiftStateFromKeys(WPARAM mouseKeys);
TShiftState KeyboardShiftState();
