#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/tcrModel.h"
#include "sys/ScreenImage.h"
#include "sys/SysHotKey.h"
#include "sys/TrayIcon.h"
#include "ui/Edit.h"
#include "ui/FlatButton.h"
#include "ui/FlatComboBox.h"
#include "ui/PointerCheck.h"
#include "ui/Shape.h"
#include "ui/TransparentButton.h"
#include "ui/UpDown.h"

// Last pointer position over the magnifier, in the magnifier picture's coordinates.
extern int ZoomPointX;
extern int ZoomPointY;
// The text composed for automatic copy at the last colour update.
extern std::string AutoCopyText;
// True only while a message from the notification icon is being handled.
extern bool TrayBusy;

// The picker window: magnifier, swatch, the ten code fields, the named colours and the commands.
class TMainForm : public TModelForm {
public:
    TMainForm();
    ~TMainForm() override;

    TImage imgHelp;
    TImage imgMin;
    TShape Shape3;
    TLabel lblBox;
    TLabel Label5;
    TImage imgZoom;
    TShape Shape1;
    TShape Shape2;
    TPanel Panel4;
    TEdit edtZoom;
    TUpDown udZoom;
    TFlatButton btnR;
    TPanel pnlR;
    TEdit edtR;
    TFlatButton btnG;
    TPanel pnlG;
    TEdit edtG;
    TFlatButton btnB;
    TPanel pnlB;
    TEdit edtB;
    TFlatButton btnH;
    TPanel pnlH;
    TEdit edtH;
    TFlatButton btnS;
    TPanel pnlS;
    TEdit edtS;
    TFlatButton btnL;
    TPanel pnlL;
    TEdit edtL;
    TFlatButton btnHTML;
    TPanel pnlHTML;
    TEdit edtHTML;
    TFlatButton btnDELPHI;
    TPanel pnlDELPHI;
    TEdit edtDELPHI;
    TFlatButton btnVC;
    TPanel pnlVC;
    TEdit edtVC;
    TFlatButton btnVB;
    TPanel pnlVB;
    TEdit edtVB;
    TLabel Label14;
    TLabel Label15;
    TLabel Label16;
    TLabel Label9;
    TFlatComboBox cboList;
    TTransparentButton btnStartStop;
    TTransparentButton btnCopy;
    TTransparentButton btnOpt;
    TTransparentButton btnAbout;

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
    // The ten code fields in the order the colour fills them.
    std::array<TEdit*, 10> CodeFields();

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    void PaintBackground(HDC dc, const RECT& client) override;

private:
    // The designed place and first text of one row of the code buttons and fields.
    struct CodeRowLayout {
        const char* Caption;
        int ButtonLeft, ButtonWidth, Top, FrameLeft, FrameWidth;
        const char* DesignedText;
    };
    static const std::array<CodeRowLayout, 10> kCodeRows;
    static constexpr int kMagnifierSize = 101;
    static constexpr UINT kTrayMessage = WM_USER + 100;

    // What the codes showed when the pick began, shown again when Escape ends it.
    struct ShownBeforeStart {
        bool CodesShown;
        std::uint32_t CodesColor;
        TColor Swatch;
        std::string AutoCopyText;
    };

    void BindHandlers();
    // Names and values for screen readers, F1 and the command menu.
    void SetUpAccessibility();
    // Tells screen readers the colour now shown: the ten codes and the swatch.
    void AnnounceColor();
    // Back to the normal state, shared by the two ways a pick ends.
    void LeavePickingMode();
    // Ends the pick without the automatic copy, showing the codes of before Start again.
    void CancelPicking();
    void SetUpCodeRow(TFlatButton& button, TPanel& frame, TEdit& field, const CodeRowLayout& row);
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

    TScreenImage m_screenImage;
    TPointerCheck m_pointerCheck{[this](POINT screenPoint) { CaptureAtRestingPointer(screenPoint); }};
    // The fields show the codes of one colour, or none (emptied by Start).
    bool m_codesShown = true;
    std::uint32_t m_codesColor = 0;
    ShownBeforeStart m_shownBeforeStart{};
    bool m_closed = false;
    TTrayIcon m_trayIcon;
    TSysHotKey m_startStopKey;
    TSysHotKey m_copyKey;
    std::vector<std::string> ColorList;
};

extern TMainForm* MainForm;
// The code field that Copy reads; empty until one is chosen.
extern TEdit* CopyTarget;
