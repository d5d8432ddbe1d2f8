// A full-screen window of soft colour bands, behind every other window: something colourful
// for the picker to pick from in the README's pictures. Ends when its window is closed.
#include <windows.h>

namespace {

COLORREF BandColor(int x, int y, int width, int height) {
    // Hue across, lightness down: every pixel a different colour, easy on the eye.
    double hue = 6.0 * x / width;
    double light = 0.35 + 0.45 * y / height;
    int sector = static_cast<int>(hue) % 6;
    double f = hue - static_cast<int>(hue);
    double rise = f, fall = 1 - f;
    double rgb[6][3] = {{1, rise, 0}, {fall, 1, 0}, {0, 1, rise}, {0, fall, 1}, {rise, 0, 1}, {1, 0, fall}};
    auto channel = [&](double value) {
        double mixed = light < 0.5 ? value * 2 * light : value + (1 - value) * (2 * light - 1);
        return static_cast<BYTE>(mixed * 255 + 0.5);
    };
    return RGB(channel(rgb[sector][0]), channel(rgb[sector][1]), channel(rgb[sector][2]));
}

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        RECT client;
        GetClientRect(window, &client);
        constexpr int kBand = 8;
        for (int y = 0; y < client.bottom; y += kBand) {
            for (int x = 0; x < client.right; x += kBand) {
                // Cells with a one-pixel border of the next band's colour, so the magnifier has
                // edges to show.
                HBRUSH edge = CreateSolidBrush(BandColor(x + kBand, y + kBand, client.right, client.bottom));
                HBRUSH brush = CreateSolidBrush(BandColor(x, y, client.right, client.bottom));
                RECT cell{x, y, x + kBand, y + kBand};
                FillRect(dc, &cell, edge);
                RECT inner{x + 1, y + 1, x + kBand, y + kBand};
                FillRect(dc, &inner, brush);
                DeleteObject(brush);
                DeleteObject(edge);
            }
        }
        EndPaint(window, &paint);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"TinctoraBackdrop";
    RegisterClassW(&windowClass);
    HWND window =
        CreateWindowExW(0, windowClass.lpszClassName, L"backdrop", WS_POPUP, 0, 0, GetSystemMetrics(SM_CXSCREEN),
                        GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
