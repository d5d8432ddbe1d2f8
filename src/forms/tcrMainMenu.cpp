// The command menu that the context-menu key, Shift+F10 and a right click on the client area
// open: the commands of the buttons and images, the shown colour in the modern notations, the
// contrast of the two newest shown colours, the recent colours and the sample size
// (tcrMainRecent.cpp).
#include "core/Contrast.h"
#include "forms/tcrMain.h"
#include "sys/Clipboard.h"
#include "ui/Application.h"

namespace {
struct TCssItem {
    TCssFormat Format;
    const char* Caption;
};
constexpr TCssItem kCssItems[] = {
    {TCssFormat::Hex, "CSS &Hex"},        {TCssFormat::Rgb, "CSS &RGB"},     {TCssFormat::Hsl, "CSS H&SL"},
    {TCssFormat::Hwb, "CSS H&WB"},        {TCssFormat::Oklch, "CSS &OKLCH"}, {TCssFormat::Lab, "CSS &Lab"},
    {TCssFormat::FloatRgb, "&Float RGB"},
};
constexpr char kContrastCaption[] = "Co&ntrast with Previous";

int NewestContrastHundredths(const TRecentColors& recent) {
    return ContrastHundredths(ContrastRatio(recent[0], recent[1]));
}
}  // namespace

TPopupMenu TMainForm::CommandMenu() {
    TMenuCommand copyAs{"Cop&y As", nullptr};
    for (const TCssItem& item : kCssItems) {
        copyAs.Items.push_back({item.Caption, [this, format = item.Format] { CopyAs(format); }});
    }
    TMenuCommand contrast{kContrastCaption, [this] { CopyContrast(); }};
    contrast.Enabled = RecentColors.Count() >= 2;
    if (contrast.Enabled) {
        int hundredths = NewestContrastHundredths(RecentColors);
        contrast.Caption += ": " + ContrastRatioText(hundredths) + " " + ContrastVerdict(hundredths);
    }
    // "\x85" is the ellipsis in the program's code page 1252.
    TMenuCommand save{"Sa&ve Recent Colors\x85", [this] { SaveRecentColors(); }};
    save.Enabled = RecentColors.Count() > 0;
    TPopupMenu menu;
    menu.Items = {
        {"&" + btnStartStop.Caption(), [this] { btnStartStop.Click(); }},
        {"&" + btnCopy.Caption(), [this] { btnCopy.Click(); }},
        std::move(copyAs),
        PasteColorCommand(),
        std::move(contrast),
        RecentColorsMenu(),
        SampleSizeMenu(),
        ReadColorsMenu(),
        std::move(save),
        {"&" + btnOpt.Caption(), [this] { btnOpt.Click(); }},
        {"&" + btnAbout.Caption(), [this] { btnAbout.Click(); }},
        {},
        {"&Help", [this] { imgHelp.Click(); }},
        {"Hi&de", [this] { imgMin.Click(); }},
        {"E&xit", [this] { imgExit.Click(); }},
    };
    return menu;
}

void TMainForm::FormContextPopup(TObject*) {
    POINT panelCorner{0, 0};
    ClientToScreen(pnlClient.Handle(), &panelCorner);
    CommandMenu().PopupAtFocus(Handle(), panelCorner);
}

void TMainForm::FormContextMenu(POINT ScreenPoint) {
    // The title bar keeps the right button for dragging, and a right click on the capture
    // surface does nothing. The message names the window it came through last, so the place
    // decides.
    if (TakeTitleBarRightRelease() || Picking()) return;
    RECT clientArea{};
    GetWindowRect(pnlClient.Handle(), &clientArea);
    if (!PtInRect(&clientArea, ScreenPoint)) return;
    CommandMenu().Popup(ScreenPoint, Handle());
}

void TMainForm::CopyAs(TCssFormat Format) { PutTextOnClipboard(ShownColorText(Format), Application.Handle()); }

void TMainForm::CopyContrast() {
    if (RecentColors.Count() < 2) return;
    PutTextOnClipboard(ContrastRatioText(NewestContrastHundredths(RecentColors)), Application.Handle());
}

void TMainForm::RememberShownColor() {
    if (m_codesShown) RecentColors.Add(m_codesColor);
}
