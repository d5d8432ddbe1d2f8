/*
 * Saves a list of colours as a palette file at a place the person picks. SaveColorsAsPalette runs
 * the two halves in order: AskPalettePath shows the Save dialog and settles path and format, then
 * WritePaletteFile makes the text and replaces the file. The format list supplies the dialog's
 * filter, and its order ties a filter index to a format. The last index used is shared state that
 * lasts as long as the program runs.
 */
#include "sys/PaletteFile.h"

#include "core/Error.h"
#include "sys/CommonDialog.h"
#include "sys/ExeDirectory.h"
#include "sys/ReplaceFile.h"

namespace {

std::wstring Widened(const char* text) {
    // A length of -1 means up to the closing NUL, which is then counted in the result: "gpl" gives
    // 4.
    const int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), length);
    wide.resize(wide.size() - 1);  // the closing NUL
    return wide;
}

// "GIMP palette (*.gpl)\0*.gpl\0..." with the closing double NUL.
std::wstring DialogFilter() {
    std::wstring filter;
    for (const TPaletteFormat& format : PaletteFormats()) {
        filter += Widened(format.Description);
        // The NULs are added as single characters, because appending a literal would stop at its
        // first NUL.
        filter += L'\0';
        filter += L"*." + Widened(format.Extension);
        filter += L'\0';
    }
    filter += L'\0';
    return filter;
}

// The format chosen last in this session, offered first the next time.
DWORD lastFilterIndex = 1;

}  // namespace

std::optional<TPaletteChoice> AskPalettePath(HWND owner) {
    // The dialog structure only points to the filter, the file buffer and the extension, so all
    // three must live until the call returns.
    const std::wstring filter = DialogFilter();
    std::wstring file(32768, L'\0');
    const std::wstring initialName = L"recent colors";
    // Overwrites the first characters in place and so keeps the buffer's full length, which the
    // dialog needs to write the path into.
    file.replace(0, initialName.size(), initialName);
    // The default extension is replaced by the chosen format's when the person changes the type.
    const std::wstring defaultExtension = Widened(PaletteFormats()[lastFilterIndex - 1].Extension);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    // Filter indexes count from 1, the format list from 0, hence the - 1 where the list is read.
    dialog.nFilterIndex = lastFilterIndex;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = L"Save Recent Colors";
    dialog.lpstrDefExt = defaultExtension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN | OFN_HIDEREADONLY |
                   OFN_NOCHANGEDIR | OFN_ENABLESIZING;
    const TCommonDialog* dialogs = CommonDialog();
    if (!dialogs) throw EError("The Save dialog could not open (comdlg32.dll could not be loaded)");
    if (!dialogs->GetSaveFileNameW(&dialog)) {
        const DWORD error = dialogs->CommDlgExtendedError();
        if (error == 0) return std::nullopt;  // cancelled
        throw EError("The Save dialog could not open (common dialog error " + std::to_string(error) + ")");
    }
    const std::size_t formats = PaletteFormats().size();
    // Only an index within the list is remembered, so lastFilterIndex - 1 stays a valid position
    // here and at the next call.
    if (dialog.nFilterIndex >= 1 && dialog.nFilterIndex <= formats) lastFilterIndex = dialog.nFilterIndex;
    TPaletteChoice choice;
    // Taken up to the first NUL; copying the string itself would bring along all 32768 characters.
    choice.Path = file.c_str();
    // The dialog's format is only the fallback, for a path whose extension names none.
    choice.Type = PaletteTypeOfPath(PathText(choice.Path), PaletteFormats()[lastFilterIndex - 1].Type);
    return choice;
}

void WritePaletteFile(const TPaletteChoice& Choice, const std::vector<std::uint32_t>& Colors) {
    const TReplaceResult result = ReplaceFileText(Choice.Path, WritePaletteText(Choice.Type, Colors));
    if (result.Failed()) {
        throw EError("The colors were not saved to " + PathText(Choice.Path) + ": " +
                     SystemErrorText(result.SystemError));
    }
}

bool SaveColorsAsPalette(HWND owner, const std::vector<std::uint32_t>& Colors) {
    const std::optional<TPaletteChoice> choice = AskPalettePath(owner);
    // Cancelling is no error: nothing is written, while a failed dialog or write leaves as an
    // EError.
    if (!choice) return false;
    WritePaletteFile(*choice, Colors);
    return true;
}
