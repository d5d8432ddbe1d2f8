#pragma once
#include "forms/tcrModel.h"
#include "ui/TransparentButton.h"

// The About dialog: the program's icon, its name and version, and links to the maker's web
// site and support address.
class TAboutForm : public TModelForm {
public:
    TAboutForm();

    TImage imgIcon;
    TLabel Label2;
    TLabel Label4;
    TLabel Label5;
    TLabel lblWebSite;
    TLabel lblEmail;
    TTransparentButton bOK;

    void FormCreate(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void bOKClick(TObject* Sender);
    void lblWebSiteClick(TObject* Sender);
    void lblEmailClick(TObject* Sender);
    void FormHelp(TObject* Sender);
};
