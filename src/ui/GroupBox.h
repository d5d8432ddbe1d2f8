#pragma once
#include <string>

#include "ui/WinControl.h"

// A container framed by an etched line, with an optional caption set into the top edge.
class TGroupBox : public TWinControl {
public:
    using TWinControl::TWinControl;

    const std::string& Caption() const { return m_caption; }
    void SetCaption(const std::string& caption);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PaintBackground(HDC dc, const RECT& client) override;

private:
    std::string m_caption;
};
