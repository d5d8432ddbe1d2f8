// Tinctora: picks a colour anywhere on the screen.
#include <windows.h>

#include <memory>

#include "forms/tcrMain.h"
#include "ui/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Application.Initialize();
    Application.SetTitle("Tinctora");
    auto mainForm = std::make_unique<TMainForm>();
    Application.Run();
    return 0;
}
