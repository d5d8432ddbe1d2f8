/*
 * Gives everything placed on a form its parent link, geometry, visibility and input events. The
 * geometry setters store new values and end in UpdateBounds, which here asks the parent to repaint
 * the rectangle that BoundsRect works out. BoundsRect combines alignment, position and DPI, and
 * the pixel sizes are taken from it. The DPI comes from the form at the top of the parent chain,
 * so results in pixels can change once SetParent has linked the control.
 */
#include "ui/Control.h"

#include "ui/AccessibleTree.h"
#include "ui/Application.h"
#include "ui/Dpi.h"
#include "ui/Events.h"
#include "ui/Form.h"
#include "ui/Layout.h"
#include "ui/WinControl.h"

TColor clBtnFace() { return GetSysColor(COLOR_BTNFACE); }
TColor clBtnShadow() { return GetSysColor(COLOR_BTNSHADOW); }
TColor clWindow() { return GetSysColor(COLOR_WINDOW); }
TColor clWindowText() { return GetSysColor(COLOR_WINDOWTEXT); }

TControl::TControl(TComponent* owner, std::string name) : TComponent(owner, std::move(name)) {}

TControl::~TControl() {
    // The derived parts are already gone here, so virtual calls on this object reach TControl's
    // own versions.
    Application.ControlDestroyed(this);
    if (m_parent) m_parent->RemoveControl(this);
}

unsigned TControl::AcceptedLooks() const { return lkShowHint; }

void TControl::TakeLook(unsigned look) {
    if (look & lkShowHint) ShowHint = true;
}

void TControl::SetParent(TWinControl* parent) {
    if (m_parent == parent) return;
    if (m_parent) m_parent->RemoveControl(this);
    // The link is set before AddControl, so the new parent already finds itself as this control's
    // parent.
    m_parent = parent;
    if (m_parent) m_parent->AddControl(this);
}

TForm* TControl::ParentForm() const {
    // The topmost control may not be a form, as before a panel is placed on one; the result is
    // then null and Dpi falls back to 96.
    const TControl* control = this;
    while (control->m_parent) control = control->m_parent;
    return dynamic_cast<TForm*>(const_cast<TControl*>(control));
}

void TControl::SetBounds(int left, int top, int width, int height) {
    if (left == m_left && top == m_top && width == m_width && height == m_height) return;
    // A windowless control leaves its old picture in the parent's window, so the old rectangle
    // must be invalidated before the fields change.
    if (!IsWindowed()) Invalidate();
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    UpdateBounds();
}

void TControl::SetAlign(TAlign align) {
    m_align = align;
    UpdateBounds();
}

void TControl::SetPixelPosition(int left, int top) {
    // From here on BoundsRect takes left and top as pixels, while width and height are still
    // designed units and scale.
    m_positionInPixels = true;
    if (!IsWindowed()) Invalidate();
    m_left = left;
    m_top = top;
    UpdateBounds();
}

void TControl::KeepPixelPosition(int left, int top) {
    m_positionInPixels = true;
    m_left = left;
    m_top = top;
}

void TControl::SetVisible(bool visible) {
    if (m_visible == visible) return;
    m_visible = visible;
    Invalidate();
    if (!visible) Invalidate();
    // Windows announces the showing and hiding of real windows itself; a windowless control has to
    // be announced here.
    if (!IsWindowed()) NotifyAccessible(*this, visible ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE);
}

void TControl::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    Invalidate();
    if (!IsWindowed()) NotifyAccessible(*this, EVENT_OBJECT_STATECHANGE);
}

void TControl::Click() { RaiseEvent(OnClick, this); }

void TControl::DblClick() { RaiseEvent(OnDblClick, this); }

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    RaiseEvent(OnMouseDown, this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) { RaiseEvent(OnMouseMove, this, shift, x, y); }

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    RaiseEvent(OnMouseUp, this, button, shift, x, y);
}

void TControl::Paint(HDC, const RECT&) {}

void TControl::Invalidate() {
    if (m_parent) m_parent->InvalidateArea(BoundsRect());
}

UINT TControl::Dpi() const {
    const TForm* form = ParentForm();
    return form ? form->FormDpi() : kDesignDpi;
}

int TControl::Scale(int designed) const { return ScaleDesigned(designed, Dpi()); }

RECT TControl::BoundsRect() const {
    if (m_parent && m_align != TAlign::alNone) return m_parent->AlignedRect(this);
    if (m_positionInPixels) return RECT{m_left, m_top, m_left + Scale(m_width), m_top + Scale(m_height)};
    // Scaling the edges, not the width, keeps neighbours touching: at 144 DPI, left 1 and width 1
    // give edges 2 and 3, and a neighbour at 2 also starts at 3.
    return RECT{Scale(m_left), Scale(m_top), Scale(m_left + m_width), Scale(m_top + m_height)};
}

int TControl::PixelWidth() const {
    RECT bounds = BoundsRect();
    return bounds.right - bounds.left;
}

int TControl::PixelHeight() const {
    RECT bounds = BoundsRect();
    return bounds.bottom - bounds.top;
}

void TControl::UpdateBounds() { Invalidate(); }

TShiftState ShiftStateFromKeys(WPARAM mouseKeys) {
    TShiftState shift = 0;
    if (mouseKeys & MK_SHIFT) shift |= ssShift;
    if (mouseKeys & MK_CONTROL) shift |= ssCtrl;
    if (mouseKeys & MK_LBUTTON) shift |= ssLeft;
    if (mouseKeys & MK_RBUTTON) shift |= ssRight;
    if (mouseKeys & MK_MBUTTON) shift |= ssMiddle;
    // The mouse message's key flags have no bit for Alt, so it is read from the keyboard; a
    // negative state means the key is down.
    if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
    return shift;
}

TShiftState KeyboardShiftState() {
    TShiftState shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
    if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
    return shift;
}
