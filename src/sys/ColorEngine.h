#pragma once
#include <windows.h>
#include <icm.h>

#include <memory>
#include <utility>

#include "sys/Layer.h"
#include "win/Library.h"

// ColorProfileGetDisplayDefault (Windows 10 build 20348 and later), which the SDK headers of
// older systems lack; its subtype for a display in its standard (not advanced colour) mode.
using ColorProfileGetDisplayDefaultFunction = HRESULT(WINAPI*)(WCS_PROFILE_MANAGEMENT_SCOPE, LUID, UINT32,
                                                               COLORPROFILETYPE, COLORPROFILESUBTYPE, LPWSTR*);
constexpr auto kStandardDisplayColorMode = static_cast<COLORPROFILESUBTYPE>(7);

// The system's colour engine (mscms.dll), loaded when a display's profile is first needed rather
// than imported, so a start does not load it. Each function a system may lack is null there.
struct TColorEngine {
    LibraryModule Module;
    // The conversion: the engine is usable when all of these are present.
    decltype(&::OpenColorProfileW) OpenColorProfileW = nullptr;
    decltype(&::CloseColorProfile) CloseColorProfile = nullptr;
    decltype(&::GetColorProfileElement) GetColorProfileElement = nullptr;
    decltype(&::GetStandardColorSpaceProfileW) GetStandardColorSpaceProfileW = nullptr;
    decltype(&::CreateMultiProfileTransform) CreateMultiProfileTransform = nullptr;
    decltype(&::DeleteColorTransform) DeleteColorTransform = nullptr;
    decltype(&::TranslateColors) TranslateColors = nullptr;
    decltype(&::GetColorDirectoryW) GetColorDirectoryW = nullptr;
    // Finding a display's profile, newest way first.
    ColorProfileGetDisplayDefaultFunction ColorProfileGetDisplayDefault = nullptr;
    decltype(&::WcsGetDefaultColorProfileSize) WcsGetDefaultColorProfileSize = nullptr;
    decltype(&::WcsGetDefaultColorProfile) WcsGetDefaultColorProfile = nullptr;
};

// The engine, loaded at the first call; nullptr when the system has none that converts. Whatever
// holds a profile or a transform of the engine holds the engine too, so the DLL stays loaded
// until the last of them is released.
std::shared_ptr<const TColorEngine> ColorEngine();

// A profile or transform of the engine, released by the engine's `Release` function, holding the
// engine while it lives; move-only.
template <typename Handle, auto Release>
class TEngineHandle {
public:
    TEngineHandle() = default;
    TEngineHandle(std::shared_ptr<const TColorEngine> engine, Handle handle)
        : m_engine(std::move(engine)), m_handle(handle) {}
    ~TEngineHandle() {
        if (m_handle) ((*m_engine).*Release)(m_handle);
    }
    TEngineHandle(TEngineHandle&& other) noexcept
        : m_engine(std::move(other.m_engine)), m_handle(std::exchange(other.m_handle, nullptr)) {}
    TEngineHandle& operator=(TEngineHandle&& other) noexcept {
        TEngineHandle(std::move(other)).Swap(*this);
        return *this;
    }
    TEngineHandle(const TEngineHandle&) = delete;
    TEngineHandle& operator=(const TEngineHandle&) = delete;

    Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

private:
    void Swap(TEngineHandle& other) noexcept {
        std::swap(m_engine, other.m_engine);
        std::swap(m_handle, other.m_handle);
    }
    std::shared_ptr<const TColorEngine> m_engine;
    Handle m_handle = nullptr;
};

using ColorProfileHandle = TEngineHandle<HPROFILE, &TColorEngine::CloseColorProfile>;
using ColorTransformHandle = TEngineHandle<HTRANSFORM, &TColorEngine::DeleteColorTransform>;
