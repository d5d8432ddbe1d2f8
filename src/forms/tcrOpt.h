#pragma once
#include "forms/tcrModel.h"
#include "ui/Edit.h"
#include "ui/FlatToggle.h"
#include "ui/GroupBox.h"
#include "ui/HotKey.h"
#include "ui/TransparentButton.h"

// The Options dialog: automatic copy, its template mode and template, and the two system-wide
// hot keys. OK copies the controls into Options; the file is written when the program closes.
class TOptForm : public TModelForm {
public:
    TOptForm();

    TImage imgHelp{this, "imgHelp"};
    TFlatCheckBox chkAutoCopy{this, "chkAutoCopy"};
    TGroupBox GroupBox1{this, "GroupBox1"};
    TLabel Label1{this, "Label1"};
    TPanel Panel4{this, "Panel4"};
    TPanel Panel5{this, "Panel5"};
    THotKey hkStartStop{this, "hkStartStop"};
    TLabel Label2{this, "Label2"};
    TPanel Panel6{this, "Panel6"};
    TPanel Panel7{this, "Panel7"};
    THotKey hkCopy{this, "hkCopy"};
    TGroupBox grpAutoCopy{this, "grpAutoCopy"};
    TFlatRadioButton rdo0{this, "rdo0"};
    TFlatRadioButton rdo1{this, "rdo1"};
    TPanel Panel8{this, "Panel8"};
    TEdit edtAutoCopyText{this, "edtAutoCopyText"};
    TLabel lblExplain{this, "lblExplain"};
    TTransparentButton btnOK{this, "btnOK"};
    TTransparentButton btnCancel{this, "btnCancel"};

    void SetAutoCopyState(TObject* Sender);
    void FormCreate(TObject* Sender);
    void btnCancelClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void imgHelpClick(TObject* Sender);
    void chkAutoCopyClick(TObject* Sender);
    void FormContextPopup(TObject* Sender);

private:
    // Puts every control at its designed place with its first text and looks.
    void PlaceControls();
};
