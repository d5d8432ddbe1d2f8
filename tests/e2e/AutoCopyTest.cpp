// Automatic copy: the template composed at each colour update and put on the clipboard when a
// pick finishes.
#include "CopyHelpers.h"

namespace e2e {
namespace {

class AutoCopyTest : public TinctoraUseTest {};

TEST_F(AutoCopyTest, AMagnifierClickAndAFinishedPickCopyTheComposedTemplate) {
    PatternWindow solid(kSolidRect, [](int, int) { return kSolidColor; });
    const std::string prepared = OptionsFile(1, 0, 117, 118, 1, "G", "RGB($R, $G, $B)");
    Launch(prepared.c_str());
    ASSERT_TRUE(PutSentinel());
    ASSERT_NO_FATAL_FAILURE(PickWhiteFromMagnifier());
    EXPECT_TRUE(ClipboardShows("RGB(255, 255, 255)")) << "the clipboard holds " << ClipboardNow();

    ASSERT_TRUE(PutSentinel());
    ASSERT_NO_FATAL_FAILURE(PickSolid());
    EXPECT_TRUE(ClipboardShows("RGB(200, 30, 90)")) << "the clipboard holds " << ClipboardNow();
    // Neither the copy target nor the last copied format changed: the file is written back as it was.
    EXPECT_EQ(CloseAndReadOptions(), prepared);
}

TEST_F(AutoCopyTest, WithAutomaticCopyOffNeitherAMagnifierClickNorAPickTouchesTheClipboard) {
    PatternWindow solid(kSolidRect, [](int, int) { return kSolidColor; });
    Launch(OptionsFile(0, 0, 117, 118, 1, "G", "RGB($R, $G, $B)").c_str());
    ASSERT_TRUE(PutSentinel());
    ASSERT_NO_FATAL_FAILURE(PickWhiteFromMagnifier());
    ASSERT_NO_FATAL_FAILURE(PickSolid());
    ASSERT_NO_FATAL_FAILURE(Barrier());
    EXPECT_EQ(ClipboardNow(), kSentinel);
    ASSERT_TRUE(app->Close());
}

TEST_F(AutoCopyTest, TheTemplateIsTheCustomFormatOrTheLastCopiedFormatsToken) {
    struct Case {
        int CopyMode;
        const char* LastFormat;
        const char* CustomFormat;
        const char* Copied;  // for white, from a magnifier click
    };
    const Case cases[] = {
        {0, "HTML", "color: $HTML; $H/$S/$L", "color: #FFFFFF; 0/0/100"},
        {0, "HTML", "", ""},
        {1, "HTML", "RGB($R, $G, $B)", "#FFFFFF"},
        {2, "DELPHI", "RGB($R, $G, $B)", "$00FFFFFF"},
        {-1, "VB", "", "&H00FFFFFF&"},
        {1, "L", "", "100"},
        {1, "", "RGB($R, $G, $B)", "$"},
        {1, "html", "", "$html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.CopyMode << ", last format \"" << c.LastFormat
                                          << "\", template \"" << c.CustomFormat << "\"");
        Launch(OptionsFile(1, c.CopyMode, 117, 118, 1, c.LastFormat, c.CustomFormat).c_str());
        ASSERT_TRUE(PutSentinel());
        ASSERT_NO_FATAL_FAILURE(PickWhiteFromMagnifier());
        EXPECT_TRUE(ClipboardShows(c.Copied)) << "the clipboard holds " << ClipboardNow();
        ASSERT_TRUE(app->Close());
    }
}

TEST_F(AutoCopyTest, InLastCopiedModeACopyChoosesTheTemplateOfTheNextPick) {
    PatternWindow solid(kSolidRect, [](int, int) { return kSolidColor; });
    Launch(OptionsFile(1, 1, 117, 118, 1, "HTML", "$R").c_str());
    ASSERT_TRUE(PutSentinel());
    ASSERT_NO_FATAL_FAILURE(PickWhiteFromMagnifier());
    EXPECT_TRUE(ClipboardShows("#FFFFFF")) << "the clipboard holds " << ClipboardNow();

    // The C++ code button copies, and C++ becomes the last copied format.
    Click(Panel(layout::kCodeButtons[8]));
    ASSERT_TRUE(ClipboardShows("0xFFFFFF")) << "the clipboard holds " << ClipboardNow();
    ASSERT_TRUE(PutSentinel());
    ASSERT_NO_FATAL_FAILURE(PickSolid());
    EXPECT_TRUE(ClipboardShows(ExpectedCodes(kSolidColor)[8])) << "the clipboard holds " << ClipboardNow();
    EXPECT_EQ(LastFormatInFile(), "VC");
}

TEST_F(AutoCopyTest, APickWithoutAColourUpdateCopiesTheTextComposedBefore) {
    Launch(OptionsFile(1, 0, 117, 118, 1, "", "$HTML|$R").c_str());
    const auto startAndStopInPlace = [this] {
        // The pointer stays on the panel: the capture surface sees no move.
        ASSERT_NO_FATAL_FAILURE(StartPicking());
        ASSERT_NO_FATAL_FAILURE(StopPickingAt(Panel(layout::kStartStop)));
    };
    // Nothing composed since the start: an empty text.
    ASSERT_TRUE(PutSentinel());
    ASSERT_NO_FATAL_FAILURE(startAndStopInPlace());
    EXPECT_TRUE(ClipboardShows("")) << "the clipboard holds " << ClipboardNow();

    ASSERT_NO_FATAL_FAILURE(PickWhiteFromMagnifier());
    ASSERT_TRUE(ClipboardShows("#FFFFFF|255")) << "the clipboard holds " << ClipboardNow();
    ASSERT_TRUE(PutSentinel());
    ASSERT_NO_FATAL_FAILURE(startAndStopInPlace());
    EXPECT_EQ(Fields(), std::vector<std::string>(10, "")) << "Start empties the fields";
    EXPECT_TRUE(ClipboardShows("#FFFFFF|255")) << "the clipboard holds " << ClipboardNow();
    ASSERT_TRUE(app->Close());
}

TEST_F(AutoCopyTest, AClipboardHeldByAnotherProgramAtTheEndOfAPickGivesAMessageAfterPickingHasEnded) {
    PatternWindow solid(kSolidRect, [](int, int) { return kSolidColor; });
    Launch(OptionsFile(1, 0, 117, 118, 1, "G", "$HTML").c_str());
    ASSERT_TRUE(PutSentinel());
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        ASSERT_NO_FATAL_FAILURE(StartPicking());
        ASSERT_NO_FATAL_FAILURE(MoveOverSolid());
        Click(POINT{kSolidRect.left + 70, kSolidRect.top + 40});
        HWND box = app->WaitForMessageBox();
        ASSERT_NE(box, nullptr) << "no message";
        EXPECT_EQ(Tinctora::MessageBoxText(box), "Cannot open clipboard.");
        // The window is back in its normal state behind the message.
        EXPECT_FALSE(Picking());
        EXPECT_TRUE(Tinctora::DismissMessageBox(box));
    }
    EXPECT_EQ(ClipboardNow(), kSentinel);
    // The text composed is kept: the next pick that ends without a move copies it.
    ASSERT_NO_FATAL_FAILURE(StartPicking());
    ASSERT_NO_FATAL_FAILURE(StopPickingAt(Panel(layout::kStartStop)));
    EXPECT_TRUE(ClipboardShows(HtmlCode(kSolidColor))) << "the clipboard holds " << ClipboardNow();
    EXPECT_EQ(LastFormatInFile(), "G");
}

}  // namespace
}  // namespace e2e
