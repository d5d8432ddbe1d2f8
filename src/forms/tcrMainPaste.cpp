// Pasting a colour: the clipboard's text read as a colour (core/ColorText) and shown as choosing a
// named colour shows it, from the command menu's Paste Color or with Ctrl+V.
#include <optional>
#include <string>

#include "core/ColorText.h"
#include "core/Error.h"
#include "forms/tcrMain.h"
#include "sys/Clipboard.h"
#include "ui/Application.h"

namespace {
constexpr char kAlphaNote[] = "The color's alpha (transparency) was dropped: Tinctora shows colors without it.";
constexpr char kGamutNote[] = "The color lies outside sRGB: CSS gamut mapping brought it into sRGB.";
}  // namespace

TMenuCommand TMainForm::PasteColorCommand() {
    TMenuCommand paste{"&Paste Color", [this] { PasteColor(); }};
    paste.Enabled = ClipboardHasText();
    return paste;
}

bool TMainForm::PasteKeyDown(WORD& Key, TShiftState Shift) {
    // Ctrl+Alt is AltGr on many keyboards, which types letters; the zoom field keeps its own keys.
    if (Key != 'V' || !(Shift & ssCtrl) || (Shift & ssAlt) || edtZoom.Focused()) return false;
    Key = 0;
    PasteColor();
    return true;
}

void TMainForm::PasteColor() {
    // One character past the reader's limit tells a longer text, which it refuses, from one that
    // ends at the limit; the rest of a long text is not read.
    std::optional<std::string> text = TextFromClipboard(Application.Handle(), kColorTextLimit + 1);
    if (!text) {
        // Nothing to paste, as Copy with nothing chosen to copy.
        MessageBeep(MB_OK);
        return;
    }
    // Everything is worked out before anything changes, so a text that is no colour changes nothing.
    TColorReading reading = ReadColorText(*text, ColorList);
    if (!reading.Error.empty()) throw EError(reading.Error);
    ShowChosenColor(reading.Color);
    // The picker has no message line: what the colour lost is said in a box after it is shown, one
    // line a note.
    std::string notes;
    if (reading.AlphaDropped) notes = kAlphaNote;
    if (reading.GamutMapped) notes += (notes.empty() ? "" : "\n") + std::string(kGamutNote);
    if (notes.empty()) return;
    Application.CancelHint();
    MessageBoxA(Handle(), notes.c_str(), Application.Title().c_str(), MB_OK | MB_ICONINFORMATION);
}
