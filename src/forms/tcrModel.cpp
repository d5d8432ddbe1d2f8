/*
 * Nests the outline, title bar and client panels into one frame, and lets the user move the window
 * by its title bar. The mouse handlers share the drag state: a press arms it, the moves that
 * follow shift the form, and the release disarms it and notes which button ended it.
 */
#include "forms/tcrModel.h"

#include "ui/Application.h"

namespace {
constexpr TColor kClientColor = RGB(240, 240, 240);
constexpr int kTitleBarHeight = 20;
constexpr int kTitleImageSize = 19;
constexpr int kCloseRightGap = 2;
}  // namespace

TModelForm::TModelForm(TComponent* owner, std::string name) : TForm(owner, std::move(name)) {
    Application.Fonts().FitTo(kTightestCaption, kTightestCaptionWidth);
    Caption = "#";

    pnlForm.SetParent(this);
    pnlForm.SetAlign(TAlign::alClient);
    pnlForm.Color = clBlack;
    pnlForm.BorderWidth = 1;

    pnlClient.SetParent(&pnlForm);
    pnlClient.SetAlign(TAlign::alClient);
    pnlClient.Color = kClientColor;

    pnlTitleBar.SetParent(&pnlForm);
    pnlTitleBar.SetBounds(0, 0, 0, kTitleBarHeight);
    pnlTitleBar.SetAlign(TAlign::alTop);

    imgTitleBar.SetParent(&pnlTitleBar);
    imgTitleBar.AutoSize = false;
    imgTitleBar.Stretch = true;
    imgTitleBar.LoadBitmapResource(L"TITLEBAR", TArtStyle::Lines);
    imgTitleBar.SetAlign(TAlign::alClient);
    imgTitleBar.OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        imgTitleBarMouseDown(s, b, sh, x, y);
    };
    imgTitleBar.OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) { imgTitleBarMouseMove(s, sh, x, y); };
    imgTitleBar.OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        imgTitleBarMouseUp(s, b, sh, x, y);
    };

    imgExit.SetParent(&pnlTitleBar);
    imgExit.LoadBitmapResource(L"CLOSEIMAGE");
    imgExit.Hint = "Close";
    imgExit.ShowHint = true;
    imgExit.OnClick = [this](TObject* s) { imgExitClick(s); };

    lblTitle.SetParent(&pnlTitleBar);
    lblTitle.SetBounds(6, 3, 0, 13);
    lblTitle.Bold = true;
    lblTitle.FontColor = clWhite;
    lblTitle.Transparent = true;
    lblTitle.SetCaption("#");
    // Copied from the image, so these lines must follow its handler assignments; a drag can then
    // start on the title text as well.
    lblTitle.OnMouseDown = imgTitleBar.OnMouseDown;
    lblTitle.OnMouseMove = imgTitleBar.OnMouseMove;
    lblTitle.OnMouseUp = imgTitleBar.OnMouseUp;
}

void TModelForm::SetFrameSize(int clientWidth, int clientHeight) {
    SetClientSize(clientWidth, clientHeight);
    pnlForm.SetBounds(0, 0, clientWidth, clientHeight);
    // The outline takes one pixel at each side. A client width of 391 leaves 389, so the close
    // image starts at 389 - 2 - 19 = 368.
    int innerWidth = clientWidth - 2;
    imgExit.SetBounds(innerWidth - kCloseRightGap - kTitleImageSize, 0, kTitleImageSize, kTitleImageSize);
}

void TModelForm::SetTitle(const std::string& caption, int left) {
    Caption = caption;
    lblTitle.SetLeft(left);
    lblTitle.SetCaption(caption);
}

void TModelForm::imgTitleBarMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    m_dragging = true;
    m_firstMove = true;
}

void TModelForm::imgTitleBarMouseMove(TObject*, TShiftState, int X, int Y) {
    if (!m_dragging) return;
    if (WindowState() == TWindowState::wsMaximized) return;
    if (m_firstMove) {
        m_dragStart = POINT{X, Y};
        m_firstMove = false;
        return;
    }
    // X and Y count from the control, which moves along with the window, so the grab point stays
    // fixed during the drag. Grabbed at 50 and now at 57, the window moves 7 to the right.
    SetLeft(Left() + X - m_dragStart.x);
    SetTop(Top() + Y - m_dragStart.y);
}

void TModelForm::imgTitleBarMouseUp(TObject*, TMouseButton Button, TShiftState, int, int) {
    m_dragging = false;
    // Any later release overwrites this, so a left release clears a right one that was not taken.
    m_titleBarRightRelease = Button == TMouseButton::mbRight;
}

void TModelForm::imgExitClick(TObject*) { Close(); }
