#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CodeFormat.h"
#include "core/ColorReading.h"
#include "core/CssColorText.h"
#include "core/RecentColors.h"
#include "forms/tcrModel.h"
#include "sys/DisplayProfiles.h"
#include "sys/ReadingFile.h"
#include "sys/RecentFile.h"
#include "sys/ScreenImage.h"
#include "sys/SysHotKey.h"
#include "sys/TrayIcon.h"
#include "ui/Edit.h"
#include "ui/FlatButton.h"
#include "ui/FlatComboBox.h"
#include "ui/PointerCheck.h"
#include "ui/PopupMenu.h"
#include "ui/Shape.h"
#include "ui/TransparentButton.h"
#include "ui/UpDown.h"

// One row of the code fields: the button that copies its code, the sunken frame and the field.
struct TCodeRow {
    TCodeRow(TComponent* owner, TCodeFormat format);

    const TCodeFormat Format;
    TFlatButton Button;
    TPanel Frame;
    TEdit Field;
};

// The picker window: magnifier, swatch, the ten code fields, the named colours and the commands.
class TMainForm : public TModelForm {
public:
    TMainForm();

    // The command menu as it stands now: the commands of the buttons and images, the notations,
    // the contrast, the recent colours and the sample size. The manual's lists of it are checked
    // against it.
    TPopupMenu CommandMenu();

    TImage imgHelp{this, "imgHelp"};
    TImage imgMin{this, "imgMin"};
    TShape shpZoomFrame{this, "shpZoomFrame"};
    TLabel lblBox{this, "lblBox"};
    TLabel lblZoom{this, "lblZoom"};
    TImage imgZoom{this, "imgZoom"};
    TShape shpCrossAcross{this, "shpCrossAcross"};
    TShape shpCrossDown{this, "shpCrossDown"};
    TPanel pnlZoom{this, "pnlZoom"};
    TEdit edtZoom{this, "edtZoom"};
    TUpDown udZoom{this, "udZoom"};
    // In the order of the formats.
    std::array<TCodeRow, kCodeFormatCount> CodeRows = MakeCodeRows(this);
    TLabel lblHPercent{this, "lblHPercent"};
    TLabel lblSPercent{this, "lblSPercent"};
    TLabel lblLPercent{this, "lblLPercent"};
    TLabel lblColorName{this, "lblColorName"};
    TFlatComboBox cboList{this, "cboList"};
    TTransparentButton btnStartStop{this, "btnStartStop"};
    TTransparentButton btnCopy{this, "btnCopy"};
    TTransparentButton btnOpt{this, "btnOpt"};
    TTransparentButton btnAbout{this, "btnAbout"};

    // The code field that Copy reads; none until one is chosen.
    std::optional<TCodeFormat> CopyTarget;
    // The text composed for automatic copy at the last colour update.
    std::string AutoCopyText;
    // The colours shown (a pick ended, a named or recent colour chosen), newest first.
    TRecentColors RecentColors;
    // How many pixels the capture step reads for the codes and the swatch.
    TSampleSize SampleSize = TSampleSize::Pixel;
    // How the codes read a picked colour; kept in tcr-reading.ini between sessions.
    TReadingMode ColorReading = TReadingMode::Stored;
    // Each monitor's colour profile, looked for again at each Start and when the command menu opens.
    TDisplayProfiles DisplayProfiles;

    TCodeRow& CodeRow(TCodeFormat format) { return CodeRows[FormatIndex(format)]; }

    void FormCreate(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void btnStartStopClick(TObject* Sender);
    void FormClick(TObject* Sender);
    void FormMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void udZoomClick(TObject* Sender);
    void imgZoomMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void imgZoomClick(TObject* Sender);
    void edtHTMLClick(TObject* Sender);
    void edtHTMLDblClick(TObject* Sender);
    void edtHTMLKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void btnHTMLClick(TObject* Sender);
    void btnCopyClick(TObject* Sender);

    // Hot keys
    void RegisterHotKeys();
    void UnregisterHotKeys();
    void btnOptClick(TObject* Sender);
    // Notification icon and hiding
    void imgMinClick(TObject* Sender);
    // Named colours
    void cboListClick(TObject* Sender);
    void cboListDblClick(TObject* Sender);
    // About and help
    void btnAboutClick(TObject* Sender);
    void imgHelpClick(TObject* Sender);

    void ShowColor(std::uint32_t Color);
    void ClearCodes();
    // Keyboard and screen reader
    void FormContextPopup(TObject* Sender);
    // The command menu
    void FormContextMenu(POINT ScreenPoint);
    void CopyAs(TCssFormat Format);
    void CopyContrast();
    // Shows a colour as choosing a named colour does; it becomes the newest recent colour.
    void ShowChosenColor(std::uint32_t Color);
    // Asks where to save the recent colours as a palette and saves them there.
    void SaveRecentColors();
    // Reads the clipboard's text as a colour and shows it as choosing a named colour does; a text
    // that is no colour gives its message and changes nothing.
    void PasteColor();
    // The shown colour as Copy As gives it: a colour picked outside sRGB has its unclipped
    // lab() and oklch().
    std::string ShownColorText(TCssFormat Format) const;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PaintBackground(HDC dc, const RECT& client) override;

private:
    static constexpr int kMagnifierSize = 101;
    static constexpr UINT kTrayMessage = WM_USER + 100;
    // The timer that adds the notification icon once the window has been painted.
    static constexpr UINT_PTR kTrayIconTimerId = 0x5449;

    // What the codes showed when the pick began, shown again when Escape ends it.
    // A colour picked from the screen: its stored value and the conversion that read it, none in
    // the stored reading.
    struct TPickedColor {
        std::uint32_t Stored;
        std::shared_ptr<const TProfileConversion> Conversion;
    };
    struct ShownBeforeStart {
        bool CodesShown;
        std::uint32_t CodesColor;
        TColor Swatch;
        std::string AutoCopyText;
        std::optional<std::uint32_t> SwatchStandsFor;
        std::optional<TPickedColor> Picked;
    };

    static std::array<TCodeRow, kCodeFormatCount> MakeCodeRows(TComponent* owner);
    // Puts every control at its designed place with its first text and looks.
    void PlaceControls();
    void PlaceCodeRows();
    void BindHandlers();
    // The format of a code row's field or button; none for any other control.
    std::optional<TCodeFormat> FormatOf(const TObject* control) const;
    // Names and values for screen readers, F1 and the command menu.
    void SetUpAccessibility();
    // Tells screen readers the colour now shown: the ten codes and the swatch.
    void AnnounceColor();
    // Records the colour the codes show as shown, when they show one.
    void RememberShownColor();
    TMenuCommand RecentColorsMenu();
    TMenuCommand SampleSizeMenu();
    // Paste Color, unavailable while the clipboard holds no text.
    TMenuCommand PasteColorCommand();
    // Ctrl+V anywhere in the picker but the zoom field pastes a colour; true when it did (Key is
    // then 0).
    bool PasteKeyDown(WORD& Key, TShiftState Shift);
    TMenuCommand ReadColorsMenu();
    // tcr-recent.ini: the recent colours and the sample size, read at creation, written at close.
    void ReadRecentSettings();
    void WriteRecentSettings();
    // tcr-reading.ini: how colours are read, read at creation, written at close.
    void ReadReadingSettings();
    void WriteReadingSettings();
    // Looks for every monitor's profile again; in the sRGB reading a profile that cannot be used
    // is told.
    void RefreshDisplayProfiles();
    // The conversion the sRGB reading uses at a screen point; none in the stored reading and
    // where the monitor's profile changes nothing.
    std::shared_ptr<const TProfileConversion> ConversionAt(TScreenPoint At);
    // The colour the codes show for a pixel picked from the screen: its stored value, or in the
    // sRGB reading the colour it shows through its monitor's profile. Every pick comes through
    // here, so every route from the codes follows.
    std::uint32_t ReadPickedColor(std::uint32_t Stored, TScreenPoint At);
    // Paints the swatch for a colour given in sRGB (a named or recent colour).
    void ShowGivenSwatch(std::uint32_t Color);
    TScreenPoint SwatchPoint() const;
    // The shown colour as its profile gives it, when it was picked outside sRGB.
    std::optional<TUnclippedColor> ShownUnclipped() const;
    // What a screen reader hears of the code fields besides their values.
    std::string CodesDescription() const;
    void SetUpReadingDescriptions();
    // Whether a pick is under way. Every way into and out of a pick goes through EnterPickingMode
    // and LeavePickingMode; the window's state, Start/Stop's caption and its click action follow
    // from this, never the other way round.
    enum class TPickState { Normal, Picking };
    bool Picking() const { return m_pickState == TPickState::Picking; }
    void EnterPickingMode();
    // Back to the normal state, shared by the ways a pick ends.
    void LeavePickingMode();
    // Start/Stop's caption and click action for the pick state.
    void ShowPickState();
    // Ends the pick without the automatic copy, showing the codes of before Start again.
    void CancelPicking();
    // Puts the automatic-copy text on the clipboard when automatic copy is on.
    void CopyAutomatically();
    void AddTrayIcon();
    void RemoveTrayIcon();
    LRESULT HandleTrayMessage(LPARAM lParam);
    LRESULT HandleHotKey(LPARAM lParam);
    void LoadColorList();
    // The capture step for a pointer that rests where no reported move put it; false when the
    // pointer is not over the surface.
    bool CaptureAtRestingPointer(POINT screenPoint);
    // A later start with the same options file asks the running picker to come forward.
    LRESULT HandleBringForward();
    // Shows a new modal dialog with the hot keys released.
    void ShowDialog(const std::function<std::unique_ptr<TForm>()>& create);
    // Runs one creation or close step; its error is shown and the caller goes on.
    void RunStep(const std::function<void()>& step);

    TPickState m_pickState = TPickState::Normal;
    TScreenImage m_screenImage;
    TPointerCheck m_pointerCheck{[this](POINT screenPoint) { CaptureAtRestingPointer(screenPoint); }};
    // The fields show the codes of one colour, or none (emptied by Start).
    bool m_codesShown = true;
    std::uint32_t m_codesColor = 0;
    ShownBeforeStart m_shownBeforeStart{};
    bool m_closed = false;
    // True only while a message from the notification icon is being handled.
    bool m_trayBusy = false;
    // Last pointer position over the magnifier, in the magnifier picture's coordinates.
    POINT m_zoomPoint{};
    TTrayIcon m_trayIcon;
    TSysHotKey m_startStopKey;
    TSysHotKey m_copyKey;
    // Made when the file is first read; none when even its path could not be had.
    std::optional<TRecentFile> m_recentFile;
    std::optional<TReadingFile> m_readingFile;
    bool m_profilesFound = false;
    // The shown colour when it was picked from the screen; none for a colour given in sRGB.
    std::optional<TPickedColor> m_picked;
    // The colour the swatch stands for when it is painted with another value (the sRGB reading).
    std::optional<std::uint32_t> m_swatchStandsFor;
    // Where the last capture step read, whose monitor the magnifier's image came from.
    TScreenPoint m_capturePoint{0, 0};
    std::vector<std::string> ColorList;
};
