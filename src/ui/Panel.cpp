#include "ui/Panel.h"

#include "win/Handles.h"

void TPanel::PaintBackground(HDC dc, const RECT& client) {
    TWinControl::PaintBackground(dc, client);
    if (BevelOuter == TBevel::bvLowered) {
        RECT edge = client;
        DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    }
}
