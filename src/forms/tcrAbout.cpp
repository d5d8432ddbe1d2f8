#include "forms/tcrAbout.h"

#include <shellapi.h>

#include <string>

#include "Version.h"
#include "ui/Application.h"

// Where the links lead; set when the program is built.
#ifndef TINCTORA_WEB_CAPTION
#define TINCTORA_WEB_CAPTION "tinctora.example.org"
#endif
#ifndef TINCTORA_WEB_PAGE
#define TINCTORA_WEB_PAGE "https://tinctora.example.org/"
#endif
#ifndef TINCTORA_SUPPORT_ADDRESS
#define TINCTORA_SUPPORT_ADDRESS "support@tinctora.example.org"
#endif

TAboutForm* AboutForm = nullptr;

namespace {
void PlaceLabel(TLabel& label, TWinControl& parent, int left, int top, const char* caption) {
    label.SetParent(&parent);
    label.SetBounds(left, top, 0, 13);
    label.SetCaption(caption);
}

void MakeLink(TLabel& label) {
    label.FontColor = clBlue;
    label.Underline = true;
    label.Cursor = crHandPoint;
    label.AdjustSize();
}
}  // namespace

TAboutForm::TAboutForm()
    : TModelForm(nullptr, "AboutForm"),
      imgIcon(this, "imgIcon"),
      Label2(this, "Label2"),
      Label4(this, "Label4"),
      Label5(this, "Label5"),
      lblWebSite(this, "lblWebSite"),
      lblEmail(this, "lblEmail"),
      bOK(this, "bOK") {
    AboutForm = this;
    SetPixelPosition(289, 204);
    SetFrameSize(389, 230);
    SetTitle("About", 181);

    imgIcon.SetParent(&Panel3);
    imgIcon.SetBounds(64, 24, 32, 32);
    Label2.Bold = true;
    PlaceLabel(Label2, Panel3, 112, 33, TINCTORA_DISPLAY_NAME);
    Label4.AutoSize = false;
    Label4.SetParent(&Panel3);
    Label4.SetBounds(120, 80, 47, 13);
    Label4.SetCaption("Web Site:");
    Label5.AutoSize = false;
    Label5.SetParent(&Panel3);
    Label5.SetBounds(139, 99, 28, 13);
    Label5.SetCaption("Email:");
    PlaceLabel(lblWebSite, Panel3, 176, 80, TINCTORA_WEB_CAPTION);
    MakeLink(lblWebSite);
    lblWebSite.OnClick = [this](TObject* s) { lblWebSiteClick(s); };
    PlaceLabel(lblEmail, Panel3, 176, 99, TINCTORA_SUPPORT_ADDRESS);
    MakeLink(lblEmail);
    lblEmail.OnClick = [this](TObject* s) { lblEmailClick(s); };

    bOK.SetParent(&Panel3);
    bOK.SetBounds(75, 162, 96, 25);
    bOK.SetCaption("OK");
    bOK.OnClick = [this](TObject* s) { bOKClick(s); };

    OnKeyPress = [this](TObject* s, char& key) { FormKeyPress(s, key); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    FinishCreation();
}

TAboutForm::~TAboutForm() {
    if (AboutForm == this) AboutForm = nullptr;
}

void TAboutForm::FormCreate(TObject*) { imgIcon.SetIcon(Application.Icon()); }

void TAboutForm::FormKeyPress(TObject*, char& Key) {
    if (Key == '\r') Close();
}

void TAboutForm::bOKClick(TObject*) { Close(); }

void TAboutForm::lblWebSiteClick(TObject*) {
    ShellExecuteA(Handle(), "open", TINCTORA_WEB_PAGE, nullptr, nullptr, SW_SHOWNORMAL);
}

void TAboutForm::lblEmailClick(TObject*) {
    std::string address = std::string("mailto:") + TINCTORA_SUPPORT_ADDRESS;
    ShellExecuteA(Handle(), "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
