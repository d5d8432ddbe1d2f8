// Tinctora: picks a colour anywhere on the screen.
#include <windows.h>

#include <optional>

#include "forms/tcrMain.h"
#include "sys/ExeDirectory.h"
#include "sys/OptionsFile.h"
#include "sys/SingleInstance.h"
#include "ui/Application.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Application.SetTitle("Tinctora");
    // Held until the program ends.
    std::optional<TSingleInstance> oneCopy;
    return Application.Execute([&]() -> TFormOwner<TForm> {
        // A second start with the same tcr.ini brings the running picker forward and ends before
        // it makes any window, so it neither adds an icon nor writes the file.
        TStartRole role = oneCopy.emplace(OptionsPath()).Claim(TWinControl::WindowClassName());
        if (role == TStartRole::EarlierCameForward) return nullptr;
        if (role == TStartRole::EarlierDoesNotAnswer) {
            Application.ShowException("Tinctora is already running with the settings in " + PathText(OptionsPath()) +
                                      " and does not answer");
            return nullptr;
        }
        Application.Initialize();
        return MakeForm<TMainForm>();
    });
}
