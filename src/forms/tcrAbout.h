#pragma once
#include "forms/tcrModel.h"
#include "ui/TransparentButton.h"

// The About dialog: the program's icon, its name and version, and links to the maker's web
// site and support address.
class TAboutForm : public TModelForm {
public:
    TAboutForm();

    TImage imgIcon{this, "imgIcon"};
    TLabel Label2{this, "Label2"};
    TLabel Label4{this, "Label4"};
    TLabel Label5{this, "Label5"};
    TLabel lblWebSite{this, "lblWebSite"};
    TLabel lblEmail{this, "lblEmail"};
    TTransparentButton bOK{this, "bOK"};

    void FormCreate(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void bOKClick(TObject* Sender);
    void lblWebSiteClick(TObject* Sender);
    void lblEmailClick(TObject* Sender);
    void FormHelp(TObject* Sender);

private:
    // Puts every control at its designed place with its first text and looks.
    void PlaceControls();
};
