#include "OptionsDialog.h"

#include <commctrl.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "Input.h"
#include "ProcessWindows.h"
#include "Screen.h"
#include "Wait.h"

namespace e2e {

namespace {
constexpr int kBoxSize = 13;  // the check box's box and the radio button's circle

RECT ScreenRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

POINT CentreOf(HWND window) {
    RECT rect = ScreenRectOf(window);
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

int Difference(COLORREF a, COLORREF b) {
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}
}  // namespace

POINT OptionsDialog::PanelPoint(POINT designed) const { return WindowPoint(POINT{1 + designed.x, 21 + designed.y}); }

POINT OptionsDialog::WindowPoint(POINT point) const {
    ClientToScreen(m_window, &point);
    return point;
}

HWND OptionsDialog::ChildAt(POINT designed) const { return InnermostChildAt(m_window, PanelPoint(designed)); }

HWND OptionsDialog::AutoCopyCheck() const { return ChildAt(options_layout::kCheckBox); }
HWND OptionsDialog::AutoCopyGroup() const { return ChildAt(options_layout::kAutoCopyGroup); }
HWND OptionsDialog::ShortCutGroup() const { return ChildAt(options_layout::kShortCutGroup); }
HWND OptionsDialog::CustomFormatRadio() const { return ChildAt(options_layout::kCustomFormatRadio); }
HWND OptionsDialog::LastFormatRadio() const { return ChildAt(options_layout::kLastFormatRadio); }
HWND OptionsDialog::TemplateEdit() const { return ChildAt(options_layout::kTemplateEdit); }
HWND OptionsDialog::StartStopKey() const { return ChildAt(options_layout::kStartStopKey); }
HWND OptionsDialog::CopyKey() const { return ChildAt(options_layout::kCopyKey); }

namespace {
// Whether the box of a check box or radio button shows its mark; nothing while the box is not
// drawn yet. The box sits at the left, centred in height, framed in the button shadow colour. The
// tick and the dot cross its centre and neither reaches the point three pixels below its top edge
// in the middle, which shows the face colour (white, or grey when disabled).
std::optional<bool> ReadMark(HWND control) {
    RECT rect = ScreenRectOf(control);
    int top = rect.top + (rect.bottom - rect.top - kBoxSize) / 2;
    std::vector<COLORREF> box = ScreenArea(RECT{rect.left, top, rect.left + kBoxSize, top + kBoxSize});
    if (box.size() != static_cast<size_t>(kBoxSize) * kBoxSize) return std::nullopt;
    auto at = [&](int x, int y) { return box[static_cast<size_t>(y) * kBoxSize + x]; };
    const COLORREF frame = GetSysColor(COLOR_BTNSHADOW);
    if (at(0, kBoxSize / 2) != frame || at(kBoxSize - 1, kBoxSize / 2) != frame) return std::nullopt;
    COLORREF face = at(kBoxSize / 2, 3);
    for (int y = kBoxSize / 2 - 1; y <= kBoxSize / 2 + 1; ++y) {
        for (int x = kBoxSize / 2 - 1; x <= kBoxSize / 2 + 1; ++x) {
            if (Difference(at(x, y), face) > 60) return true;
        }
    }
    return false;
}
}  // namespace

bool OptionsDialog::MarkShown(HWND control) const {
    std::optional<bool> shown;
    WaitUntil([&] { return (shown = ReadMark(control)).has_value(); }, 2000ms);
    return shown.value_or(false);
}

bool OptionsDialog::Ticked() const { return MarkShown(AutoCopyCheck()); }
bool OptionsDialog::Selected(HWND radio) const { return MarkShown(radio); }

WORD OptionsDialog::HotKeyValue(HWND hotKeyControl) const {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(hotKeyControl, HKM_GETHOTKEY, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
    return static_cast<WORD>(result);
}

std::string OptionsDialog::TemplateText() const { return WindowText(TemplateEdit()); }

void OptionsDialog::ClickCheckBox() const { Click(PanelPoint(options_layout::kCheckBox)); }
void OptionsDialog::ClickRadio(HWND radio) const {
    RECT rect = ScreenRectOf(radio);
    Click(POINT{rect.left + kBoxSize / 2, (rect.top + rect.bottom) / 2});
}
void OptionsDialog::ClickOK() const { Click(PanelPoint(options_layout::kOK)); }
void OptionsDialog::ClickCancel() const { Click(PanelPoint(options_layout::kCancel)); }
void OptionsDialog::ClickCloseImage() const { Click(WindowPoint(options_layout::kCloseImage)); }

bool OptionsDialog::FocusControl(HWND control) const {
    Click(CentreOf(control));
    return WaitUntil([&] { return FocusOf(m_window) == control; });
}

}  // namespace e2e
