/*
 * Turns the lowered look into a sunken edge drawn just inside the panel's client area.
 */
#include "ui/Panel.h"

#include "ui/Layout.h"
#include "win/Handles.h"

unsigned TPanel::AcceptedLooks() const { return lkLowered | TWinControl::AcceptedLooks(); }

void TPanel::TakeLook(unsigned look) {
    if (look & lkLowered) BevelOuter = TBevel::bvLowered;
    TWinControl::TakeLook(look);
}

void TPanel::PaintContent(HDC dc, const RECT& client) {
    if (BevelOuter == TBevel::bvLowered) {
        // DrawEdge takes a rectangle it may change, so it gets a copy.
        RECT edge = client;
        DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    }
}
