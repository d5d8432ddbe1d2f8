#include "ui/UpDown.h"

#include <commctrl.h>

#include "ui/Edit.h"

void TUpDown::FillCreateParams(CreateParams& params) {
    params.ClassName = UPDOWN_CLASSW;
    params.Style = WS_CHILD | WS_CLIPSIBLINGS | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
}

void TUpDown::HandleCreated() {
    SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(Min), static_cast<LPARAM>(Max));
    if (Associate && Associate->HandleAllocated()) {
        SendMessageW(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(Associate->Handle()), 0);
    }
    SendMessageW(Handle(), UDM_SETPOS32, 0, m_position);
    UpdateBounds();  // attaching the buddy may resize the control
}

void TUpDown::SetPosition(int position) {
    m_position = position;
    if (HandleAllocated()) SendMessageW(Handle(), UDM_SETPOS32, 0, position);
}

bool TUpDown::HandleNotification(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
    if (message != WM_VSCROLL || LOWORD(wParam) != SB_THUMBPOSITION) return false;
    // Arrows and the buddy's Up/Down keys end here; at a limit the position does not change
    // and nothing is reported.
    int position = static_cast<int>(SendMessageW(Handle(), UDM_GETPOS32, 0, 0));
    result = 0;
    if (position != m_position) {
        m_position = position;
        Click();
    }
    return true;
}
