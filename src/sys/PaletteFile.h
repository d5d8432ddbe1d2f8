#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/PaletteText.h"
#include "sys/Layer.h"

// Where the person chose to save a palette, and in which format.
struct TPaletteChoice {
    std::wstring Path;
    TPaletteType Type;
};

// The system's Save dialog with the three palette formats (core/PaletteFormats), owned by owner.
// The extension follows the chosen format when none is typed, and an existing file is replaced
// only when the person agrees. The format is the one the file's extension names, else the one
// chosen. Nothing when the dialog is cancelled; throws EError when the dialog cannot open.
std::optional<TPaletteChoice> AskPalettePath(HWND owner);

// Writes the colours (0x00BBGGRR, newest first) as a palette through a temporary file, so that
// a failure leaves an old file at Path whole. Throws EError saying why when it cannot be written.
void WritePaletteFile(const TPaletteChoice& Choice, const std::vector<std::uint32_t>& Colors);

// Asks where to save the colours and saves them there. False when the dialog is cancelled.
bool SaveColorsAsPalette(HWND owner, const std::vector<std::uint32_t>& Colors);
