#pragma once
#include <string>

#include "ui/WinControl.h"

// A container framed by an etched line, with an optional caption set into the top edge.
class TGroupBox : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    bool TakeFirstText(const std::string& caption) override {
        SetCaption(caption);
        return true;
    }
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::string AccessibleName() const override { return m_caption.empty() ? TControl::AccessibleName() : m_caption; }

protected:
    // A group box without a caption is only a frame.
    TAccessibleRole KindRole() const override {
        return AccessibleName().empty() ? TAccessibleRole::None : TAccessibleRole::Grouping;
    }
    void PaintContent(HDC dc, const RECT& client) override;

private:
    std::string m_caption;
};
