#pragma once
#include "win/Handles.h"
#include "ui/WinControl.h"

// A standard EDIT control holding 8-bit text.
class TEdit : public TWinControl {
public:
    TEdit(TComponent* owner, std::string name);

    std::string Text() const;
    void SetText(const std::string& text);
    bool TakeFirstText(const std::string& text) override {
        SetText(text);
        return true;
    }
    void SelectAll();
    unsigned AcceptedLooks() const override;
    void TakeLook(unsigned look) override;

    bool ReadOnly = false;
    bool Border = true;
    int MaxLength = 0;
    // A text too wide for the field is shown whole in smaller letters of the same look rather
    // than cut at the field's edge.
    bool ShrinkToFit = false;

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    TAccessibleRole KindRole() const override { return TAccessibleRole::SystemControl; }

private:
    // The font that shows `text` whole: the program's font when it fits, else the largest smaller one.
    HFONT FontFor(const std::string& text);
    static int TextWidth(HFONT font, const std::string& text);

    std::string m_text;  // kept while there is no window
    HFONT m_shownFont = nullptr;
    BrushHandle m_background;
};
