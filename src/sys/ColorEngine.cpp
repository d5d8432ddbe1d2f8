/*
 * Loads the colour library once and looks up its functions by name, sharing the result with the
 * holders of profiles and transforms.
 */
#include "sys/ColorEngine.h"

namespace {

std::shared_ptr<const TColorEngine> Load() {
    auto engine = std::make_shared<TColorEngine>();
    engine->Module = LoadSystemLibrary(L"mscms.dll");
    const HMODULE module = engine->Module.Get();
    // The chain stops at the first missing function, and the partly filled engine is then dropped.
    const bool converts = Resolve(module, "OpenColorProfileW", engine->OpenColorProfileW) &&
                          Resolve(module, "CloseColorProfile", engine->CloseColorProfile) &&
                          Resolve(module, "GetColorProfileElement", engine->GetColorProfileElement) &&
                          Resolve(module, "GetStandardColorSpaceProfileW", engine->GetStandardColorSpaceProfileW) &&
                          Resolve(module, "CreateMultiProfileTransform", engine->CreateMultiProfileTransform) &&
                          Resolve(module, "DeleteColorTransform", engine->DeleteColorTransform) &&
                          Resolve(module, "TranslateColors", engine->TranslateColors) &&
                          Resolve(module, "GetColorDirectoryW", engine->GetColorDirectoryW);
    if (!converts) return nullptr;
    // These results are ignored on purpose: a missing lookup function leaves its pointer null, so
    // a caller must test it before the call.
    Resolve(module, "ColorProfileGetDisplayDefault", engine->ColorProfileGetDisplayDefault);
    Resolve(module, "WcsGetDefaultColorProfileSize", engine->WcsGetDefaultColorProfileSize);
    Resolve(module, "WcsGetDefaultColorProfile", engine->WcsGetDefaultColorProfile);
    return engine;
}

}  // namespace

std::shared_ptr<const TColorEngine> ColorEngine() {
    // A null result is kept too, so a failed load is not tried again.
    static const std::shared_ptr<const TColorEngine> engine = Load();
    return engine;
}
