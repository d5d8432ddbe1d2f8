#pragma once
// Helpers of the options-file, copy and automatic-copy tests: prepared options files, the
// program's error boxes, a clipboard held by another program, and a known colour picked from
// the screen.
#include <optional>
#include <string>
#include <vector>

#include "Fixture.h"
#include "PatternWindow.h"
#include "core/ColorCode.h"

namespace e2e {

// The text of an options file: the seven positional lines, each followed by CR LF; the 7th only
// when a template is given.
inline std::string OptionsFile(int autoCopy, int copyMode, int startStopKey, int copyKey, int zoom,
                               const std::string& lastFormat, const std::string& customFormat = "") {
    std::string text;
    for (const std::string& line : {std::to_string(autoCopy), std::to_string(copyMode), std::to_string(startStopKey),
                                    std::to_string(copyKey), std::to_string(zoom), lastFormat}) {
        text += line + "\r\n";
    }
    if (!customFormat.empty()) text += customFormat + "\r\n";
    return text;
}

// The lines of a file the program wrote (CR LF after each).
inline std::vector<std::string> CrLfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The ten field texts of a colour, in the order R, G, B, H, S, L, HTML, DELPHI, VC, VB.
inline std::vector<std::string> CodeTexts(COLORREF color) {
    TColorCode code;
    GetColorCode(color, code);
    return {std::to_string(code.R),
            std::to_string(code.G),
            std::to_string(code.B),
            code.H,
            code.S,
            code.L,
            code.HTML,
            code.DELPHI,
            code.VC,
            code.VB};
}

// Keeps the clipboard open on a window of our own, as a program in the middle of using it.
class ClipboardHolder {
public:
    ClipboardHolder() {
        m_window = CreateWindowExW(0, L"STATIC", L"clipboard holder", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
        m_open = WaitUntil([this] { return OpenClipboard(m_window) != FALSE; }, 2000ms);
    }
    ~ClipboardHolder() {
        Release();
        DestroyWindow(m_window);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    bool Holding() const { return m_open; }
    void Release() {
        if (m_open) CloseClipboard();
        m_open = false;
    }

private:
    HWND m_window = nullptr;
    bool m_open = false;
};

// The text the tests leave on the clipboard to see whether the program replaces it.
constexpr const char* kSentinel = "left by the test";

// The clipboard's text. Other programs (Wine's bridge to the X clipboard among them) open the
// clipboard for a moment after each change, so opening it is tried again for a while.
inline std::string ClipboardNow() {
    std::optional<std::string> text;
    WaitUntil([&] { return (text = ClipboardText()).has_value(); }, 2000ms);
    return text.value_or("<no text on the clipboard>");
}
inline bool ClipboardShows(const std::string& text) {
    return WaitUntil([&] { return ClipboardText() == text; });
}
inline bool PutSentinel() {
    return WaitUntil([] { return SetClipboardText(kSentinel); }, 2000ms);
}

// A solid colour of the test's own on the screen, away from the picker window.
constexpr RECT kSolidRect{100, 100, 300, 300};
constexpr COLORREF kSolidColor = RGB(200, 30, 90);

// The picker window with the tools to bring it into a known state and to read what it did.
class TinctoraUseTest : public TinctoraTest {
protected:
    // Starts the program, after writing `ini` as tcr.ini when given, while it shows an error box
    // during its creation; returns the message. The picker window shows only once the box is closed.
    std::string LaunchThroughMessage(const char* ini) {
        if (ini) sandbox.WriteFile(L"tcr.ini", ini);
        app = std::make_unique<Tinctora>(sandbox);
        if (!app->StartProcess()) {
            ADD_FAILURE() << "the program did not start (error " << app->StartError() << ")"
                          << (sandbox.Problem().empty() ? "" : "; " + sandbox.Problem());
            return {};
        }
        HWND box = app->WaitForMessageBox(15000ms);
        if (!box) {
            ADD_FAILURE() << "no error box at start";
            return {};
        }
        std::string message = Tinctora::MessageBoxText(box);
        EXPECT_TRUE(Tinctora::DismissMessageBox(box));
        EXPECT_TRUE(app->WaitForMainWindow()) << "the picker window did not appear";
        return message;
    }

    // Closes the program with its close image, answers the error box that the close shows,
    // and returns its message.
    std::string CloseThroughMessage() {
        Click(app->ClientToScreenPoint(layout::kCloseImage.x, layout::kCloseImage.y));
        HWND box = app->WaitForMessageBox();
        if (!box) {
            ADD_FAILURE() << "no error box at close";
            return {};
        }
        std::string message = Tinctora::MessageBoxText(box);
        EXPECT_TRUE(Tinctora::DismissMessageBox(box));
        EXPECT_TRUE(app->WaitForExit()) << "the program did not end after the error";
        return message;
    }

    bool MessageBoxShown() const { return app->WaitForMessageBox(0ms) != nullptr; }

    HWND FieldWindow(size_t index) const { return app->ChildAt(Panel(layout::kFields[index].Centre)); }

    // A click on the magnifier in normal state picks white from its fresh image.
    void PickWhiteFromMagnifier() {
        Click(Panel(POINT{layout::kMagnifier.left + 5, layout::kMagnifier.top + 5}));
        ASSERT_TRUE(WaitUntil([&] { return Fields() == CodeTexts(RGB(255, 255, 255)); }))
            << "the magnifier click did not show white";
    }

    void StartPicking() { ClickStart(POINT{kSolidRect.left + 1, kSolidRect.top + 1}); }

    // Moves over the solid colour and waits until the fields show it.
    void MoveOverSolid() {
        ASSERT_TRUE(MoveUntil(POINT{kSolidRect.left + 50, kSolidRect.top + 60},
                              [&] { return Fields() == CodeTexts(kSolidColor); }))
            << "the fields do not follow the pointer; the HTML field shows \"" << Field(6) << "\"";
    }

    void StopPickingOnSolid() { StopPickingAt(POINT{kSolidRect.left + 70, kSolidRect.top + 40}); }

    // A whole pick of the solid colour: Start, a move over it, a click on it.
    void PickSolid() {
        ASSERT_NO_FATAL_FAILURE(StartPicking());
        ASSERT_NO_FATAL_FAILURE(MoveOverSolid());
        ASSERT_NO_FATAL_FAILURE(StopPickingOnSolid());
    }

    // Closes normally and returns the options file written at the close.
    std::string CloseAndReadOptions() {
        EXPECT_TRUE(app->Close()) << "the program did not end";
        return sandbox.ReadFile(L"tcr.ini").value_or("<no tcr.ini>");
    }
    std::string LastFormatInFile() {
        std::vector<std::string> lines = CrLfLines(CloseAndReadOptions());
        return lines.size() > 5 ? lines[5] : "<no line 6>";
    }
};

}  // namespace e2e
