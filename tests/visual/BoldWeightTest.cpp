// A caption designed bold looks as heavy for its size at every DPI as the design's bold does at
// 96 DPI: the width of its vertical stems against the height of its letters, measured in the
// pixels that reach the screen, stays within a quarter of the design's.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "CaptionInk.h"
#include "VisualTest.h"
#include "forms/tcrAbout.h"
#include "forms/tcrMain.h"
#include "forms/tcrOpt.h"
#include "ui/Application.h"

namespace visual {
namespace {

// How heavy a text's letters are: its stems' width against its letters' height.
struct Strokes {
    int Stem = 0;    // the commonest length of a row's run of ink: the vertical stems' width
    int Height = 0;  // from the commonest top of an inked column to the commonest bottom: the
                     // height of the small letters, or of the capitals in a text of capitals
    double Weight() const { return Height > 0 ? static_cast<double>(Stem) / Height : 0; }
};

int Commonest(const std::map<int, int>& counts) {
    int value = 0, commonest = 0;
    for (const auto& [candidate, count] : counts) {
        if (count >= commonest) {
            commonest = count;
            value = candidate;
        }
    }
    return value;
}

Strokes StrokesOf(const InkMask& ink) {
    std::map<int, int> runs, tops, bottoms;  // length or row, count
    for (int y = 0; y < ink.Height; ++y) {
        int run = 0;
        for (int x = 0; x <= ink.Width; ++x) {
            if (x < ink.Width && ink.At(x, y)) {
                ++run;
            } else if (run > 0) {
                ++runs[run];
                run = 0;
            }
        }
    }
    for (int x = 0; x < ink.Width; ++x) {
        int top = -1, bottom = -1;
        for (int y = 0; y < ink.Height; ++y) {
            if (!ink.At(x, y)) continue;
            if (top < 0) top = y;
            bottom = y;
        }
        if (top < 0) continue;
        ++tops[top];
        ++bottoms[bottom];
    }
    if (runs.empty()) return {};
    return {Commonest(runs), Commonest(bottoms) - Commonest(tops) + 1};
}

// The design's bold, "MS Sans Serif" at 96 DPI: stems of 2 pixels, small letters 6 pixels high
// and capitals 9.
Strokes DesignedStrokes(const std::string& text) {
    bool small = std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    return {2, small ? 6 : 9};
}

// The strokes of a caption on the screen.
Strokes ShownStrokes(const Caption& caption) {
    CaptionPictures pictures = CaptureCaption(caption);
    return StrokesOf(MaskOfInk(pictures.WithText, pictures.Without, ToPixel(caption.Color)));
}

void ExpectAsHeavyAsDesigned(const std::vector<Caption>& captions) {
    for (const Caption& caption : captions) {
        if (!caption.Bold) continue;
        SCOPED_TRACE(caption.Control->Name() + " \"" + caption.Text + "\" at " + std::to_string(DisplayDpi()) + " DPI");
        Strokes designed = DesignedStrokes(caption.Text);
        Strokes shown = ShownStrokes(caption);
        ASSERT_GT(shown.Height, 0) << "nothing drawn";
        EXPECT_GE(shown.Weight(), designed.Weight() * 0.75)
            << "stems of " << shown.Stem << " pixels in letters " << shown.Height
            << " high read as regular: the design has " << designed.Stem << " in " << designed.Height;
    }
}

class BoldWeightTest : public ::testing::Test {
protected:
    void SetUp() override { MovePointer(kRestingPoint); }
};

TEST_F(BoldWeightTest, ThePickersBoldCaptionsAreAsHeavyAsDesigned) {
    TMainForm form;
    form.Show();
    SetFocus(form.Handle());
    const COLORREF white = RGB(255, 255, 255);
    ExpectAsHeavyAsDesigned({LabelCaption(form.lblTitle), ButtonCaption(form.btnStartStop, white, true),
                             ButtonCaption(form.btnCopy, white, true), ButtonCaption(form.btnOpt, white, true),
                             ButtonCaption(form.btnAbout, white, true)});
}

TEST_F(BoldWeightTest, TheDialogsBoldCaptionsAreAsHeavyAsDesigned) {
    const COLORREF white = RGB(255, 255, 255);
    {
        TOptForm dialog;
        dialog.Show();
        SetFocus(dialog.Handle());
        ExpectAsHeavyAsDesigned({LabelCaption(dialog.lblTitle), ButtonCaption(dialog.btnOK, white, true),
                                 ButtonCaption(dialog.btnCancel, white, true)});
    }
    TAboutForm dialog;
    dialog.Show();
    SetFocus(dialog.Handle());
    ExpectAsHeavyAsDesigned(
        {LabelCaption(dialog.lblTitle), LabelCaption(dialog.Label2), ButtonCaption(dialog.bOK, white, true)});
}

}  // namespace
}  // namespace visual
