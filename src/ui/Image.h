#pragma once
#include <optional>

#include "ui/Control.h"
#include "win/Handles.h"
#include "ui/ScaledArt.h"

// A picture drawn by its parent, stretched over the control. The picture is a bitmap the image
// owns; Canvas() gives a memory DC with it selected, for drawing into it and reading its pixels.
// A picture from the resources is drawn from its drawing for the window's DPI (see ScaledArt.h).
class TImage : public TControl {
public:
    TImage(TComponent* owner, std::string name) : TControl(owner, std::move(name)) {}

    // Loads a bitmap resource and, with AutoSize, sizes the control to it.
    void LoadBitmapResource(const wchar_t* name, TArtStyle style = TArtStyle::Smooth);
    // Loads an icon resource designed `designedSize` pixels square; with AutoSize, sizes the
    // control to it.
    void LoadIconResource(const wchar_t* name, int designedSize);
    SIZE PictureSize() const { return m_size; }

    // The picture's drawing surface; with no picture yet, a white bitmap the size of the control
    // (in designed pixels) is created first. A resource picture becomes its 96-DPI drawing.
    HDC Canvas();
    // Call after drawing on the canvas, so the image repaints.

    bool AutoSize = true;
    bool Stretch = true;

    unsigned AcceptedLooks() const override;
    void TakeLook(unsigned look) override;
    void Paint(HDC dc, const RECT& bounds) override;
    // A bitmap stretched over the whole control; an icon has a mask, and an unstretched picture
    // may be smaller than the control.
    bool Opaque() const override;
    // Only a canvas: a resource drawing may reach past the control.
    bool PaintsWithinBounds() const override { return Opaque(); }

protected:
    TAccessibleRole KindRole() const override { return OnClick ? TAccessibleRole::PushButton : TAccessibleRole::None; }

private:
    // Where a resource picture goes: over the control when it stretches to a size of its own,
    // else at its designed size scaled, from the control's corner.
    RECT PictureRect(const RECT& bounds) const;
    void SizeToPicture();

    // A memory DC with the picture selected into it, for as long as the picture stays.
    struct TCanvas {
        explicit TCanvas(HBITMAP bitmap) : Dc(nullptr), Selection(Dc.Get(), bitmap) {}
        MemoryDC Dc;
        SelectedObject Selection;
    };

    BitmapHandle m_bitmap;
    std::optional<TScaledBitmap> m_art;
    std::optional<TScaledIcon> m_icon;
    SIZE m_size{0, 0};
    std::optional<TCanvas> m_canvas;
};
