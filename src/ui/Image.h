#pragma once
#include <optional>

#include "ui/Control.h"
#include "ui/Handles.h"

// A picture drawn by its parent, stretched over the control. The picture is a bitmap the image
// owns; Canvas() gives a memory DC with it selected, for drawing into it and reading its pixels.
class TImage : public TControl {
public:
    TImage(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}

    // Loads a bitmap resource and, with AutoSize, sizes the control to it.
    void LoadBitmapResource(const wchar_t* name);
    void SetIcon(HICON icon);
    bool HasPicture() const { return m_bitmap || m_icon; }
    SIZE PictureSize() const { return m_size; }

    // The picture's drawing surface; with no picture yet, a white bitmap the size of the control
    // (in designed pixels) is created first.
    HDC Canvas();
    // Call after drawing on the canvas, so the image repaints.
    void Changed() { Invalidate(); }

    bool AutoSize = true;
    bool Stretch = true;

    void Paint(HDC dc, const RECT& bounds) override;
    // A bitmap stretched over the whole control; an icon has a mask, and an unstretched picture
    // may be smaller than the control.
    bool Opaque() const override;

private:
    // A memory DC with the picture selected into it, for as long as the picture stays.
    struct TCanvas {
        explicit TCanvas(HBITMAP bitmap) : Dc(nullptr), Selection(Dc.Get(), bitmap) {}
        MemoryDC Dc;
        SelectedObject Selection;
    };

    BitmapHandle m_bitmap;
    IconHandle m_icon;  // a copy of the icon it was given
    SIZE m_size{0, 0};
    std::optional<TCanvas> m_canvas;
};
