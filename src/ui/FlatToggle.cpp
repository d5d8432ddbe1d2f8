/*
 * Draws and drives the flat check box and radio button. Space goes to MouseClicked and the arrow
 * keys to SelectNeighbour; either way SetChecked stores the state, repaints, notifies
 * accessibility clients and, where due, runs Click. The base class paints the caption and focus
 * frame and leaves the box to the subclass's PaintMark. Radio buttons keep no group object: the
 * group is looked up among the parent's children each time.
 */
#include "ui/FlatToggle.h"

#include <algorithm>
#include <vector>

#include "ui/AccessibleTree.h"
#include "ui/Application.h"
#include "win/Handles.h"
#include "ui/TextDrawing.h"

namespace {
constexpr int kBoxSize = 13;    // designed size of the box and the circle
constexpr int kCaptionGap = 4;  // between the box and the caption
}  // namespace

TFlatToggle::TFlatToggle(TComponent* owner, std::string name)
    : TWinControl(owner, std::move(name)), ColorDown(clBtnFace()), ColorBorder(clBtnShadow()) {
    // Holds for check boxes; a radio button replaces it in UpdateTabStop when its window is made
    // or its state changes.
    TabStop = true;
}

// A toggle is a control of its own, not a container: the dialog navigation looks inside windows
// marked as control parents instead of stopping at them, so Tab would never reach it.
void TFlatToggle::FillCreateParams(CreateParams& params) {
    TWinControl::FillCreateParams(params);
    params.ExStyle &= ~static_cast<DWORD>(WS_EX_CONTROLPARENT);
}

void TFlatToggle::SetCaption(const std::string& caption) {
    m_caption = caption;
    Invalidate();
    // The caption doubles as the accessible name, so each call is announced as a name change, even
    // with the same text.
    NotifyAccessible(*this, EVENT_OBJECT_NAMECHANGE);
}

DWORD TFlatToggle::AccessibleState() const {
    return TWinControl::AccessibleState() | (m_checked ? STATE_SYSTEM_CHECKED : 0);
}

void TFlatToggle::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (m_press.Press(button)) {
        SetFocus();
        Invalidate();
    }
    TWinControl::MouseDown(button, shift, x, y);
}

void TFlatToggle::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // Released before the base handler runs, so whatever that triggers finds the press already
    // ended.
    if (m_press.Release(button)) Invalidate();
    TWinControl::MouseUp(button, shift, x, y);
}

LRESULT TFlatToggle::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_ENABLE:
            // The painting depends on Focused and Enabled; the message still goes on to the base
            // class.
            Invalidate();
            break;
        case WM_CHAR:
            // VK_SPACE has the same value as the space character, so it can be compared with a
            // WM_CHAR code.
            if (wParam == VK_SPACE) {
                MouseClicked();
                return 0;
            }
            break;
        default:
            break;
    }
    return TWinControl::HandleMessage(message, wParam, lParam);
}

void TFlatToggle::PaintContent(HDC dc, const RECT& client) {
    int size = Scale(kBoxSize);
    int top = (client.bottom - size) / 2;
    RECT box{0, top, size, top + size};
    // The pressed colour wins over the enabled and disabled ones.
    TColor face = m_press.Down() ? ColorDown : (Enabled() ? clWindow() : clBtnFace());
    TColor ink = Enabled() ? clWindowText() : GetSysColor(COLOR_GRAYTEXT);
    PaintMark(dc, box, face, ink);

    SelectedObject font(dc, Application.Font(TFontStyle{}, Dpi()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ink);
    SIZE measured = MeasureText(dc, m_caption, DT_SINGLELINE | DT_NOPREFIX);
    RECT text{size + Scale(kCaptionGap), (client.bottom - measured.cy) / 2, 0, 0};
    text.right = text.left + measured.cx;
    text.bottom = text.top + measured.cy;
    DrawTextIn(dc, m_caption, text, DT_SINGLELINE | DT_NOPREFIX);
    if (Focused()) {
        RECT frame = text;
        InflateRect(&frame, 1, 1);
        // DrawFocusRect inverts pixels, so a second call over the same frame would erase it; it
        // counts on freshly painted content.
        DrawFocusRect(dc, &frame);
    }
}

void TFlatCheckBox::SetChecked(bool checked) {
    // Setting the present state again runs no Click.
    if (checked == m_checked) return;
    m_checked = checked;
    Invalidate();
    NotifyAccessible(*this, EVENT_OBJECT_STATECHANGE);
    // Last, so that the handler sees the new state and nothing here touches the object after it.
    Click();
}

void TFlatCheckBox::PaintMark(HDC dc, const RECT& box, TColor face, TColor ink) {
    BrushHandle faceBrush(CreateSolidBrush(face));
    FillRect(dc, &box, faceBrush.Get());
    BrushHandle borderBrush(CreateSolidBrush(ColorBorder));
    FrameRect(dc, &box, borderBrush.Get());
    if (!m_checked) return;
    // A tick of three short strokes, as the system draws it.
    PenHandle pen(CreatePen(PS_SOLID, 1, ink));
    SelectedObject selected(dc, pen.Get());
    // Whole units only: a box of 13 or 20 pixels gives 1, one of 26 gives 2. Below 13 the division
    // gives 0, which would draw no strokes, hence the minimum.
    int unit = (box.right - box.left) / 13;
    if (unit < 1) unit = 1;
    for (int stroke = 0; stroke < 3 * unit; ++stroke) {
        // In a box of 13 at the origin the first stroke runs from (3, 5) by (5, 7) towards (10,
        // 2); the next two lie one pixel lower each.
        int x = box.left + 3 * unit, y = box.top + 5 * unit + stroke;
        MoveToEx(dc, x, y, nullptr);
        LineTo(dc, x + 2 * unit, y + 2 * unit);
        LineTo(dc, x + 7 * unit, y - 3 * unit);
    }
}

// A state set before the window existed changed only TabStop; the window style catches up here.
void TFlatRadioButton::HandleCreated() { UpdateTabStop(); }

void TFlatRadioButton::UpdateTabStop() {
    TabStop = m_checked;
    if (!HandleAllocated()) return;
    LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    // Dialog navigation reads the live window style, so changing TabStop alone would not move the
    // tab stop.
    style = m_checked ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    SetWindowLongPtrW(Handle(), GWL_STYLE, style);
}

void TFlatRadioButton::SetChecked(bool checked) {
    if (checked == m_checked) return;
    m_checked = checked;
    UpdateTabStop();
    Invalidate();
    NotifyAccessible(*this, EVENT_OBJECT_STATECHANGE);
    // Deselected buttons stop here, so the loop below goes one level deep and the siblings run no
    // Click.
    if (!checked) return;
    if (Parent()) {
        for (TControl* sibling : Parent()->Controls()) {
            auto* radio = dynamic_cast<TFlatRadioButton*>(sibling);
            if (radio && radio != this) radio->SetChecked(false);
        }
    }
    // Runs after the siblings are cleared, so the handler doesn't find two buttons selected.
    Click();
}

LRESULT TFlatRadioButton::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN) {
        int step = (wParam == VK_DOWN || wParam == VK_RIGHT) ? 1 : (wParam == VK_UP || wParam == VK_LEFT) ? -1 : 0;
        if (step != 0) {
            SelectNeighbour(step);
            return 0;
        }
    }
    return TFlatToggle::HandleMessage(message, wParam, lParam);
}

void TFlatRadioButton::SelectNeighbour(int step) {
    if (!Parent()) return;
    std::vector<TFlatRadioButton*> group;
    for (TControl* sibling : Parent()->Controls()) {
        auto* radio = dynamic_cast<TFlatRadioButton*>(sibling);
        // This button counts even when disabled or hidden, so that it can be found in the group
        // and count is not 0.
        if (radio && (radio == this || (radio->Enabled() && radio->Visible()))) group.push_back(radio);
    }
    auto count = static_cast<int>(group.size());
    auto here = static_cast<int>(std::find(group.begin(), group.end(), this) - group.begin());
    // Adding count keeps the remainder from going negative: of three, up from the first is (0 - 1
    // + 3) % 3 = 2, and down from the last is (2 + 1 + 3) % 3 = 0.
    TFlatRadioButton* next = group[static_cast<size_t>((here + step + count) % count)];
    // Selected first, so the button is already a tab stop when the focus arrives.
    next->SetChecked(true);
    next->SetFocus();
}

void TFlatRadioButton::PaintMark(HDC dc, const RECT& box, TColor face, TColor ink) {
    BrushHandle faceBrush(CreateSolidBrush(face));
    PenHandle border(CreatePen(PS_SOLID, 1, ColorBorder));
    {
        SelectedObject brush(dc, faceBrush.Get());
        SelectedObject pen(dc, border.Get());
        Ellipse(dc, box.left, box.top, box.right, box.bottom);
    }
    if (!m_checked) return;
    // Multiplied before dividing, as 4 / 13 alone is 0. A circle of 13 gets an inset of 4 and a
    // dot 5 wide.
    int inset = (box.right - box.left) * 4 / 13;
    BrushHandle dotBrush(CreateSolidBrush(ink));
    PenHandle dotPen(CreatePen(PS_SOLID, 1, ink));
    SelectedObject brush(dc, dotBrush.Get());
    SelectedObject pen(dc, dotPen.Get());
    Ellipse(dc, box.left + inset, box.top + inset, box.right - inset, box.bottom - inset);
}
