#include "forms/tcrAbout.h"

#include <shellapi.h>

#include <string>

#include "Version.h"
#include "sys/Help.h"
#include "ui/Application.h"
#include "ui/Layout.h"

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

void TAboutForm::PlaceControls() {
    // The dialog as designed, top to bottom.
    const TLayoutRow rows[] = {
        {imgIcon, pnlClient, 64, 24, 32, 32},
        {Label2, pnlClient, 112, 33, 0, 13, TINCTORA_DISPLAY_NAME, lkBold},
        // The two labels end where the links begin, in boxes as wide as the longer one's, so
        // that each has the room its caption needs at every DPI.
        {Label4, pnlClient, 120, 80, 47, 13, "Web Site:", lkFixedSize | lkRightAligned},
        {Label5, pnlClient, 120, 99, 47, 13, "Email:", lkFixedSize | lkRightAligned},
        {lblWebSite, pnlClient, 176, 80, 0, 13, TINCTORA_WEB_CAPTION, lkLink},
        {lblEmail, pnlClient, 176, 99, 0, 13, TINCTORA_SUPPORT_ADDRESS, lkLink},
        {bOK, pnlClient, 75, 162, 96, 25, "OK"},
    };
    ApplyLayout(rows);
}

TAboutForm::TAboutForm() : TModelForm(nullptr, "AboutForm") {
    SetPixelPosition(289, 204);
    SetFrameSize(389, 230);
    SetTitle("About", 181);

    PlaceControls();
    lblWebSite.OnClick = [this](TObject* s) { lblWebSiteClick(s); };
    lblEmail.OnClick = [this](TObject* s) { lblEmailClick(s); };
    bOK.OnClick = [this](TObject* s) { bOKClick(s); };

    OnKeyPress = [this](TObject* s, char& key) { FormKeyPress(s, key); };
    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnHelp = [this](TObject* s) { FormHelp(s); };
    FinishCreation();
}

void TAboutForm::FormCreate(TObject*) { imgIcon.LoadIconResource(L"MAINICON", 32); }

void TAboutForm::FormKeyPress(TObject*, char& Key) {
    if (Key == '\r') Close();
}

void TAboutForm::bOKClick(TObject*) { Close(); }

void TAboutForm::FormHelp(TObject*) { OpenHelpFile(Handle()); }

void TAboutForm::lblWebSiteClick(TObject*) {
    ShellExecuteA(Handle(), "open", TINCTORA_WEB_PAGE, nullptr, nullptr, SW_SHOWNORMAL);
}

void TAboutForm::lblEmailClick(TObject*) {
    std::string address = std::string("mailto:") + TINCTORA_SUPPORT_ADDRESS;
    ShellExecuteA(Handle(), "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
