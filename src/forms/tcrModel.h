#pragma once
#include "ui/FlatHint.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

// Puts a control on its parent at its designed place.
inline void Place(TControl& control, TWinControl& parent, int left, int top, int width, int height) {
    control.SetParent(&parent);
    control.SetBounds(left, top, width, height);
}

// Drag state of the title bar, one set for every window of the program.
extern bool Dragging;
extern bool FirstMove;
extern int DragStartX;
extern int DragStartY;

// The borderless frame every window of the program is built on: a black one-pixel outline, a
// drawn blue title bar with a bold white title and a close image, and a light grey client area.
class TModelForm : public TForm {
public:
    TModelForm(TComponent* owner, std::string name);

    TPanel pnlForm;
    TPanel Panel3;
    TPanel Panel1;
    TImage imgTitleBar;
    TImage imgExit;
    TLabel lblTitle;
    TFlatHint FlatHint1;

    void imgTitleBarMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgTitleBarMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void imgTitleBarMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void imgExitClick(TObject* Sender);

protected:
    // Sets the client size; the panels follow and the close image keeps its place at the right.
    void SetFrameSize(int clientWidth, int clientHeight);
    void SetTitle(const std::string& caption, int left);
};
