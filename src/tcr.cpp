// Tinctora: picks a colour anywhere on the screen.
#include <windows.h>

#include <memory>

#include "forms/tcrMain.h"
#include "sys/ExeDirectory.h"
#include "sys/OptionsFile.h"
#include "sys/SingleInstance.h"
#include "ui/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // A second start with the same tcr.ini brings the running picker forward and ends before it
    // makes any window, so it neither adds an icon nor writes the file.
    TSingleInstance oneCopy(OptionsPath());
    TStartRole role = oneCopy.Claim(TWinControl::WindowClassName());
    if (role == TStartRole::EarlierCameForward) return 0;
    if (role == TStartRole::EarlierDoesNotAnswer) {
        Application.SetTitle("Tinctora");
        Application.ShowException("Tinctora is already running with the settings in " + PathText(OptionsPath()) +
                                  " and does not answer");
        return 0;
    }
    Application.Initialize();
    Application.SetTitle("Tinctora");
    auto mainForm = std::make_unique<TMainForm>();
    Application.Run();
    return 0;
}
