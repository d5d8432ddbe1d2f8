#pragma once
#include <string>
#include <vector>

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
    // The texts the field must show whole (set before its window is made), all in one face, so
    // its letters keep their size from text to text: the program's face when the widest of them
    // fits, else the largest smaller face of the same look in which it does (giving up the field's
    // margins before a smaller size), its letters centred on the designed letters' middle line.
    // The face is chosen when the field gets its DPI or size, never when its text changes.
    std::vector<std::string> FittedTexts;

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    bool HandleNotification(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    TAccessibleRole KindRole() const override { return TAccessibleRole::SystemControl; }

private:
    // The face the fitted texts are shown in, for one DPI and width of the field.
    struct FittedFace {
        UINT Dpi = 0;
        int Width = -1;
        HFONT Font = nullptr;
        int Margin = 0;   // on either side, in pixels
        int TextTop = 0;  // the text's first row below the client's top
    };
    // Chooses the face for the field's DPI and width, unless it is chosen already, and shows it.
    void FitFace();
    FittedFace ChooseFace(UINT dpi, int width) const;
    // Puts the text's rows where the fitted face wants them (the system puts them at the top).
    void PlaceTextRows();

    std::string m_text;  // kept while there is no window
    FittedFace m_fitted;
    BrushHandle m_background;
};
