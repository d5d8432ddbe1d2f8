// The recent colours and the sample size: their submenus in the command menu, saving the recent
// colours as a palette, and tcr-recent.ini beside tcr.ini, where both are kept between sessions.
#include <string>

#include "core/HexColor.h"
#include "core/ScopeExit.h"
#include "forms/tcrMain.h"
#include "sys/PaletteFile.h"
#include "ui/Application.h"

namespace {
struct TSampleSizeItem {
    TSampleSize Size;
    const char* Caption;  // "\xD7" is the multiplication sign in the program's code page 1252
};
constexpr TSampleSizeItem kSampleSizeItems[] = {
    {TSampleSize::Pixel, "&1 Pixel"},
    {TSampleSize::Average3, "&3 \xD7 3 Average"},
    {TSampleSize::Average5, "&5 \xD7 5 Average"},
};
}  // namespace

TMenuCommand TMainForm::RecentColorsMenu() {
    TMenuCommand recent{"&Recent Colors", nullptr};
    int place = 0;
    for (std::uint32_t color : RecentColors.Colors()) {
        // The nine newest are chosen from the keyboard by their place, as in a list of recent files.
        ++place;
        std::string caption = place <= 9 ? "&" + std::to_string(place) + " " : std::string();
        caption += HexColorText(color, THexCase::Upper);
        TMenuCommand item{caption, [this, color] { ShowChosenColor(color); }};
        item.Swatch = color;
        recent.Items.push_back(std::move(item));
    }
    if (!recent.Items.empty()) recent.Items.emplace_back();
    TMenuCommand clear{"&Clear Recent Colors", [this] { RecentColors.Clear(); }};
    clear.Enabled = RecentColors.Count() > 0;
    recent.Items.push_back(std::move(clear));
    return recent;
}

TMenuCommand TMainForm::SampleSizeMenu() {
    TMenuCommand sampleSize{"Sample Si&ze", nullptr};
    for (const TSampleSizeItem& choice : kSampleSizeItems) {
        TMenuCommand item{choice.Caption, [this, size = choice.Size] { SampleSize = size; }};
        if (choice.Size == SampleSize) item.Check = TMenuCheck::RadioChecked;
        sampleSize.Items.push_back(std::move(item));
    }
    return sampleSize;
}

void TMainForm::SaveRecentColors() {
    // As for the program's own dialogs, the hot keys cannot act behind the Save dialog. A failure
    // shows its message; an old file at the chosen place is left whole.
    UnregisterHotKeys();
    ScopeExit registerAgain([this] { RegisterHotKeys(); });
    Application.RunReportingErrors([this] { SaveColorsAsPalette(Handle(), RecentColors.Colors()); });
}

void TMainForm::ReadRecentSettings() {
    m_recentFile.emplace(RecentPath());
    TRecentSettings settings;
    // A damaged file throws after the defaults are in place, which then stand.
    m_recentFile->Read(settings);
    SampleSize = settings.SampleSize;
    RecentColors.Clear();
    // Oldest first, so that the newest ends on top.
    for (auto color = settings.Colors.rbegin(); color != settings.Colors.rend(); ++color) RecentColors.Add(*color);
}

void TMainForm::WriteRecentSettings() {
    if (!m_recentFile) return;
    TRecentSettings settings;
    settings.SampleSize = SampleSize;
    settings.Colors = RecentColors.Colors();
    m_recentFile->Write(settings);
}
