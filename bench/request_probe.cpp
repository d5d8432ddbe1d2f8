// Runs the steps a person waits for, one after another, and writes a line "@@ step THREAD NAME" to
// the error output before each: with the Wine server tracing into the same file
// (scripts/count-requests.sh), the requests of that thread between two such lines are the step's. Each request is a
// round trip to another process, so their count tells where a step's time goes before any timing does.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "BenchSupport.h"
#include "core/tcrRWOpt.h"
#include "forms/tcrMain.h"
#include "ui/Application.h"

namespace {

void Step(const char* name) {
    std::fprintf(stderr, "@@ step %04lx %s\n", GetCurrentThreadId(), name);
    std::fflush(stderr);
}

}  // namespace

int main() {
    Step("initialize");
    Application.Initialize();
    Application.SetTitle("Tinctora");
    Step("create");
    auto form = std::make_unique<TMainForm>();
    Step("show");
    form->Show();
    bench::Flush();
    Options.AutoCopy = 0;
    Options.Zoom = 1;
    Step("start");
    form->btnStartStop.Click();
    bench::Flush();
    // Below the picker window the still image is one plain colour.
    int x = GetSystemMetrics(SM_CXSCREEN) / 4, y = GetSystemMetrics(SM_CYSCREEN) - 60;
    form->FormMouseMove(form.get(), 0, x, y);
    bench::Flush();
    Step("same colour, zoom 1");
    form->FormMouseMove(form.get(), 0, x + 1, y);
    bench::Flush();
    Options.Zoom = 20;
    form->FormMouseMove(form.get(), 0, x + 2, y);
    bench::Flush();
    Step("same colour, zoom 20");
    form->FormMouseMove(form.get(), 0, x + 3, y);
    bench::Flush();
    Step("stop");
    form->btnStartStop.Click();
    bench::Flush();
    Step("end");
    return form->WindowState() == TWindowState::wsNormal ? 0 : 1;
}
