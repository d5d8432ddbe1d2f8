#pragma once
#include <utility>

#include "forms/Layer.h"
#include "ui/FlatHint.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

// The tightest text of the program's design: the picker's "Color Name:" fills its 58 pixels at
// 96 DPI exactly. Every window's letters are sized at other DPIs so that it still fits.
inline constexpr char kTightestCaption[] = "Color Name:";
inline constexpr int kTightestCaptionWidth = 58;

// The borderless frame every window of the program is built on: a black one-pixel outline, a
// drawn blue title bar with a bold white title and a close image, and a light grey client area.
class TModelForm : public TForm {
public:
    TModelForm(TComponent* owner, std::string name);

    TPanel pnlForm{this, "pnlForm"};
    TPanel pnlClient{this, "pnlClient"};
    TPanel pnlTitleBar{this, "pnlTitleBar"};
    TImage imgTitleBar{this, "imgTitleBar"};
    TImage imgExit{this, "imgExit"};
    TLabel lblTitle{this, "lblTitle"};
    TFlatHint HintLook{this, "HintLook"};

    void imgTitleBarMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgTitleBarMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void imgTitleBarMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgExitClick(TObject* Sender);

protected:
    // Sets the client size; the panels follow and the close image keeps its place at the right.
    void SetFrameSize(int clientWidth, int clientHeight);
    void SetTitle(const std::string& caption, int left);
    // True once after the right button was released on the title bar: the release the system then
    // turns into a context-menu request ends a drag and asks for no menu.
    bool TakeTitleBarRightRelease() { return std::exchange(m_titleBarRightRelease, false); }

private:
    // The title-bar drag: from the press to the release; the first move only records the grab point.
    bool m_dragging = false;
    bool m_firstMove = false;
    POINT m_dragStart{};
    bool m_titleBarRightRelease = false;
};
