// Reading colours through the display's colour profile: the "Read Colors" submenu, the one place
// where a picked pixel becomes the colour the codes show, the swatch of a colour given in sRGB,
// Copy As of a colour sRGB cannot hold, what a screen reader hears of the codes, and
// tcr-reading.ini beside tcr.ini, where the choice is kept between sessions.
#include "core/ColorCode.h"
#include "forms/tcrMain.h"
#include "ui/Application.h"

namespace {
constexpr char kThroughProfileCaption[] = "In s&RGB through the Display Profile";

// A text shown in a menu caption as it is: "&" would underline the next letter.
std::string MenuLiteral(const std::string& text) {
    std::string literal;
    for (char letter : text) literal += letter == '&' ? std::string("&&") : std::string(1, letter);
    return literal;
}

bool ChangesColors(const TMonitorReading* monitor) {
    return monitor && monitor->Conversion && !monitor->Conversion->IsSrgb();
}
}  // namespace

void TMainForm::RefreshDisplayProfiles() {
    m_profilesFound = true;
    const std::vector<std::string> problems = DisplayProfiles.Refresh();
    // A profile that cannot be used matters to the sRGB reading alone, and is told once; in the
    // stored reading the greyed item of the menu says why it cannot be chosen.
    if (ColorReading != TReadingMode::SrgbThroughProfile) return;
    for (const std::string& problem : problems) Application.ShowException(problem);
}

std::shared_ptr<const TProfileConversion> TMainForm::ConversionAt(TScreenPoint At) {
    if (ColorReading != TReadingMode::SrgbThroughProfile) return nullptr;
    if (!m_profilesFound) RefreshDisplayProfiles();
    const TMonitorReading* monitor = DisplayProfiles.At(At);
    // An sRGB profile changes nothing but rounding: its colours read as stored.
    return ChangesColors(monitor) ? monitor->Conversion : nullptr;
}

std::uint32_t TMainForm::ReadPickedColor(std::uint32_t Stored, TScreenPoint At) {
    std::shared_ptr<const TProfileConversion> conversion = ConversionAt(At);
    const std::uint32_t shown = conversion ? conversion->ToSrgb(Stored) : Stored;
    // The swatch keeps the stored value, which looks on the screen as the picked pixel did.
    m_swatchStandsFor = conversion ? std::optional<std::uint32_t>(shown & 0xFFFFFF) : std::nullopt;
    m_picked = TPickedColor{Stored, std::move(conversion)};
    return shown;
}

void TMainForm::ShowGivenSwatch(std::uint32_t Color) {
    // A colour given in sRGB is painted with the value that shows it as itself on this monitor.
    std::shared_ptr<const TProfileConversion> conversion = ConversionAt(SwatchPoint());
    lblBox.SetColor((conversion ? conversion->ToDisplay(Color) : Color) & 0xFFFFFF);
    m_swatchStandsFor = conversion ? std::optional<std::uint32_t>(Color & 0xFFFFFF) : std::nullopt;
}

TScreenPoint TMainForm::SwatchPoint() const {
    const RECT box = lblBox.BoundsRect();
    POINT centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    ClientToScreen(pnlClient.Handle(), &centre);
    return TScreenPoint{centre.x, centre.y};
}

std::optional<TUnclippedColor> TMainForm::ShownUnclipped() const {
    if (!m_codesShown || !m_picked || !m_picked->Conversion) return std::nullopt;
    std::optional<TUnclippedColor> unclipped = m_picked->Conversion->Unclipped(m_picked->Stored);
    if (!unclipped || !unclipped->OutsideSrgb) return std::nullopt;
    return unclipped;
}

std::string TMainForm::ShownColorText(TCssFormat Format) const {
    // As Copy does, the fields' state decides: empty fields copy an empty text.
    if (!m_codesShown) return {};
    // lab() and oklch() hold a colour that sRGB cannot: they give it as the profile says it looks.
    if (Format == TCssFormat::Lab || Format == TCssFormat::Oklch) {
        if (const std::optional<TUnclippedColor> unclipped = ShownUnclipped()) {
            return Format == TCssFormat::Lab ? CssLabText(unclipped->Lab) : CssOklchText(unclipped->Oklab);
        }
    }
    return CssColorText(m_codesColor, Format);
}

std::string TMainForm::CodesDescription() const {
    if (!m_codesShown || !m_picked || !m_picked->Conversion) return {};
    return "sRGB, read through the display profile " + m_picked->Conversion->Description();
}

void TMainForm::SetUpReadingDescriptions() {
    for (TCodeRow& row : CodeRows) row.Field.SetAccessibleDescription([this] { return CodesDescription(); });
}

TMenuCommand TMainForm::ReadColorsMenu() {
    // Opened menus look for the profiles again, so that the item names the one in use now.
    RefreshDisplayProfiles();
    // The profile of the monitor that shows the picker, else of another that has one to read
    // through.
    const TMonitorReading* here = DisplayProfiles.At(SwatchPoint());
    const TMonitorReading* named = here;
    bool hdr = false;
    for (const TMonitorReading& monitor : DisplayProfiles.Monitors()) {
        if (!ChangesColors(named) && ChangesColors(&monitor)) named = &monitor;
        hdr = hdr || monitor.Hdr;
    }
    const bool throughProfile = ChangesColors(named) && ColorReading == TReadingMode::SrgbThroughProfile;

    // A choice holds from the next pick on: the colour shown keeps the codes it was read with.
    TMenuCommand stored{"As &Stored on the Screen", [this] { ColorReading = TReadingMode::Stored; }};
    stored.Check = throughProfile ? TMenuCheck::None : TMenuCheck::RadioChecked;
    TMenuCommand srgb{kThroughProfileCaption, [this] { ColorReading = TReadingMode::SrgbThroughProfile; }};
    srgb.Check = throughProfile ? TMenuCheck::RadioChecked : TMenuCheck::None;
    if (ChangesColors(named)) {
        srgb.Caption += ": " + MenuLiteral(named->Conversion->Description());
    } else {
        srgb.Enabled = false;
        if (named && named->Conversion) srgb.Caption += " (Not Needed: the Profile Is sRGB)";
        else if (named && !named->ProfilePath.empty()) srgb.Caption += " (the Profile Cannot Be Used)";
        else srgb.Caption += " (No Profile Found)";
    }
    TMenuCommand menu{"Read Co&lors", nullptr};
    menu.Items.push_back(std::move(stored));
    menu.Items.push_back(std::move(srgb));
    auto note = [&menu](const char* caption) {
        TMenuCommand line{caption, nullptr};
        line.Enabled = false;
        menu.Items.push_back(std::move(line));
    };
    if (ShownUnclipped() || hdr) menu.Items.emplace_back();
    if (ShownUnclipped()) note("The Shown Color Is Outside sRGB: Its Codes Are Clipped");
    if (hdr) note("The Screen Is in HDR: Colors Are the System's 8-Bit Capture");
    return menu;
}

void TMainForm::ReadReadingSettings() {
    m_readingFile.emplace(ReadingPath());
    // A damaged file throws, and the stored reading stands.
    ColorReading = m_readingFile->Read();
}

void TMainForm::WriteReadingSettings() {
    if (m_readingFile) m_readingFile->Write(ColorReading);
}
