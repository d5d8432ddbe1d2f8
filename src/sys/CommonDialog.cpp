/*
 * Loads the Save dialog's library on demand and hands out its functions as a complete set or not
 * at all.
 */
#include "sys/CommonDialog.h"

#include "win/Library.h"

namespace {

struct TLoadedCommonDialog {
    TLoadedCommonDialog() : Module(LoadSystemLibrary(L"comdlg32.dll")) {
        Complete = Resolve(Module.Get(), "GetSaveFileNameW", Functions.GetSaveFileNameW) &&
                   Resolve(Module.Get(), "CommDlgExtendedError", Functions.CommDlgExtendedError);
    }
    LibraryModule Module;
    TCommonDialog Functions;
    bool Complete = false;
};

}  // namespace

const TCommonDialog* CommonDialog() {
    // A failed load is also remembered for the run.
    static const TLoadedCommonDialog loaded;
    return loaded.Complete ? &loaded.Functions : nullptr;
}
