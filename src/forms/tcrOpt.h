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

    TImage imgHelp;
    TFlatCheckBox chkAutoCopy;
    TGroupBox GroupBox1;
    TLabel Label1;
    TPanel Panel4;
    TPanel Panel5;
    THotKey hkStartStop;
    TLabel Label2;
    TPanel Panel6;
    TPanel Panel7;
    THotKey hkCopy;
    TGroupBox grpAutoCopy;
    TFlatRadioButton rdo0;
    TFlatRadioButton rdo1;
    TPanel Panel8;
    TEdit edtAutoCopyText;
    TLabel lblExplain;
    TTransparentButton btnOK;
    TTransparentButton btnCancel;

    void SetAutoCopyState(TObject* Sender);
    void FormCreate(TObject* Sender);
    void btnCancelClick(TObject* Sender);
    void btnOKClick(TObject* Sender);
    void imgHelpClick(TObject* Sender);
    void chkAutoCopyClick(TObject* Sender);
    void FormContextPopup(TObject* Sender);
};
