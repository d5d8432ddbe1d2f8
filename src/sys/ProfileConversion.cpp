#include "sys/ProfileConversion.h"

#include <array>
#include <vector>

#include "core/Error.h"
#include "core/IccProfile.h"
#include "sys/ColorEngine.h"
#include "sys/ExeDirectory.h"
#include "sys/FileLines.h"
#include "sys/ReplaceFile.h"

struct TProfileConversion::TTransforms {
    std::shared_ptr<const TColorEngine> Engine;
    std::string DisplayBytes;  // the display profile, which the engine reads from here
    ColorProfileHandle Display;
    ColorProfileHandle Srgb;
    ColorTransformHandle Forward;  // display to sRGB
    ColorTransformHandle Reverse;  // sRGB to display
};

namespace {

constexpr char kReadAsStored[] = ", so colors are read as stored on the screen.";

EError ProfileError(const std::wstring& path, const std::string& what) {
    return EError("The display profile " + PathText(path) + " " + what + kReadAsStored);
}

// A display profile is a few kilobytes, one with tables a few megabytes.
constexpr std::size_t kLargestProfile = 64 << 20;

// The profile's bytes, when its header says it can be used at all. The engine opens the profile
// from them, so the file is not held open: a calibration tool can write it while it is in use.
std::string ReadProfileFile(const std::wstring& path) {
    WIN32_FILE_ATTRIBUTE_DATA attributes{};
    std::string bytes;
    const bool found = GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes);
    const std::uint64_t size = static_cast<std::uint64_t>(attributes.nFileSizeHigh) << 32 | attributes.nFileSizeLow;
    if (found && size > kLargestProfile) throw ProfileError(path, "is larger than 64 MB");
    if (!found || !ReadFileStart(path, static_cast<std::size_t>(size), bytes)) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) throw ProfileError(path, "was not found");
        throw ProfileError(path, "could not be read (" + SystemErrorText(error) + ")");
    }
    const std::optional<TIccHeader> header = ReadIccHeader(bytes, bytes.size());
    if (!header) throw ProfileError(path, "is damaged");
    const std::string kind = OtherProfileKind(*header);
    if (!kind.empty()) throw ProfileError(path, "is for " + kind + ", not for an RGB display");
    return bytes;
}

// A profile from a file (the system's sRGB profile) or from bytes in memory.
ColorProfileHandle OpenProfile(const std::shared_ptr<const TColorEngine>& engine, DWORD type, const void* data,
                               std::size_t size) {
    PROFILE profile{};
    profile.dwType = type;
    profile.pProfileData = const_cast<void*>(data);
    profile.cbDataSize = static_cast<DWORD>(size);
    return ColorProfileHandle(engine,
                              engine->OpenColorProfileW(&profile, PROFILE_READ, FILE_SHARE_READ, OPEN_EXISTING));
}

ColorTransformHandle Transform(const std::shared_ptr<const TColorEngine>& engine, HPROFILE from, HPROFILE to) {
    HPROFILE profiles[2] = {from, to};
    DWORD intent = INTENT_RELATIVE_COLORIMETRIC;
    return ColorTransformHandle(
        engine, engine->CreateMultiProfileTransform(profiles, 2, &intent, 1, BEST_MODE, INDEX_DONT_CARE));
}

std::wstring StandardSrgbPath(const TColorEngine& engine) {
    wchar_t path[MAX_PATH] = {};
    DWORD bytes = sizeof path;
    // LCS_sRGB, whose multi-character constant ('sRGB') has the same value.
    if (!engine.GetStandardColorSpaceProfileW(nullptr, IccSignature("sRGB"), path, &bytes)) return {};
    return path;
}

// A tag's bytes as stored; empty when the profile lacks it.
std::string TagBytes(const TColorEngine& engine, HPROFILE profile, std::uint32_t tag) {
    DWORD size = 0;
    BOOL reference = FALSE;
    engine.GetColorProfileElement(profile, tag, 0, &size, nullptr, &reference);
    std::string bytes(size, '\0');
    if (size == 0 || !engine.GetColorProfileElement(profile, tag, 0, &size, bytes.data(), &reference)) return {};
    bytes.resize(size);
    return bytes;
}

COLOR ColorOf(std::uint32_t value) {
    // 8 bits widened to 16: 255 is 65535.
    COLOR color{};
    color.rgb.red = static_cast<WORD>((value & 0xFF) * 257);
    color.rgb.green = static_cast<WORD>((value >> 8 & 0xFF) * 257);
    color.rgb.blue = static_cast<WORD>((value >> 16 & 0xFF) * 257);
    return color;
}

std::uint32_t ValueOf(const COLOR& color) {
    auto eightBits = [](WORD channel) { return static_cast<std::uint32_t>((channel * 255u + 32767u) / 65535u); };
    return eightBits(color.rgb.red) | eightBits(color.rgb.green) << 8 | eightBits(color.rgb.blue) << 16;
}

// Greys and a cube of colours: when the engine returns each unchanged, the profile reads as sRGB.
std::vector<std::uint32_t> ProbeColors() {
    std::vector<std::uint32_t> probes;
    for (std::uint32_t level = 0; level < 256; level += 5) probes.push_back(level * 0x010101u);
    for (std::uint32_t r = 0; r < 256; r += 51) {
        for (std::uint32_t g = 0; g < 256; g += 51) {
            for (std::uint32_t b = 0; b < 256; b += 51) probes.push_back(r | g << 8 | b << 16);
        }
    }
    return probes;
}

std::optional<TMatrixProfile> MatrixProfileOf(const TColorEngine& engine, HPROFILE profile) {
    constexpr std::uint32_t kMatrixTags[6] = {IccSignature("rXYZ"), IccSignature("gXYZ"), IccSignature("bXYZ"),
                                              IccSignature("rTRC"), IccSignature("gTRC"), IccSignature("bTRC")};
    std::array<std::string, 6> tags;
    for (std::size_t i = 0; i < tags.size(); ++i) tags[i] = TagBytes(engine, profile, kMatrixTags[i]);
    return TMatrixProfile::Read({tags[0], tags[1], tags[2], tags[3], tags[4], tags[5]});
}

// Whether the transform returns every probe colour as it was; nothing when it converts none.
std::optional<bool> ProbesUnchanged(const TColorEngine& engine, HTRANSFORM transform) {
    const std::vector<std::uint32_t> probes = ProbeColors();
    std::vector<COLOR> input, output(probes.size());
    for (std::uint32_t probe : probes) input.push_back(ColorOf(probe));
    if (!engine.TranslateColors(transform, input.data(), static_cast<DWORD>(input.size()), COLOR_RGB, output.data(),
                                COLOR_RGB)) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (ValueOf(output[i]) != probes[i]) return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<TProfileConversion::TTransforms> TProfileConversion::OpenTransforms(const std::wstring& path) {
    auto transforms = std::make_unique<TTransforms>();
    transforms->Engine = ColorEngine();
    const std::shared_ptr<const TColorEngine>& engine = transforms->Engine;
    if (!engine) throw EError(std::string("The system's color engine (mscms.dll) is not available") + kReadAsStored);
    transforms->DisplayBytes = ReadProfileFile(path);
    const std::string& bytes = transforms->DisplayBytes;
    transforms->Display = OpenProfile(engine, PROFILE_MEMBUFFER, bytes.data(), bytes.size());
    if (!transforms->Display) throw ProfileError(path, "is damaged");
    const std::wstring srgbPath = StandardSrgbPath(*engine);
    if (!srgbPath.empty()) {
        transforms->Srgb =
            OpenProfile(engine, PROFILE_FILENAME, srgbPath.c_str(), (srgbPath.size() + 1) * sizeof(wchar_t));
    }
    if (!transforms->Srgb) {
        throw EError("The system's sRGB profile " + PathText(srgbPath) + " could not be opened" + kReadAsStored);
    }
    transforms->Forward = Transform(engine, transforms->Display.Get(), transforms->Srgb.Get());
    transforms->Reverse = Transform(engine, transforms->Srgb.Get(), transforms->Display.Get());
    if (!transforms->Forward || !transforms->Reverse) throw ProfileError(path, "is damaged");
    return transforms;
}

TProfileConversion::TProfileConversion(const std::wstring& path) : m_transforms(OpenTransforms(path)), m_path(path) {
    const TColorEngine& engine = *m_transforms->Engine;
    const HPROFILE display = m_transforms->Display.Get();
    m_matrix = MatrixProfileOf(engine, display);
    const std::optional<std::u16string> description =
        ReadDescriptionTag(TagBytes(engine, display, IccSignature("desc")));
    m_description = description ? PathText(std::wstring(description->begin(), description->end()))
                                : PathText(path.substr(path.find_last_of(L"\\/") + 1));
    // The probes also show that the engine converts with this profile at all.
    const std::optional<bool> unchanged = ProbesUnchanged(engine, m_transforms->Forward.Get());
    if (!unchanged) throw ProfileError(path, "is damaged");
    m_isSrgb = *unchanged || (m_matrix && m_matrix->DescribesSrgb());
}

TProfileConversion::~TProfileConversion() = default;

namespace {

// A transform that converted every probe when it was made does not fail later; if it did, the
// colour would stay as it is, as the reading of stored values shows it.
std::uint32_t Translated(const TColorEngine& engine, HTRANSFORM transform, std::uint32_t value) {
    COLOR input = ColorOf(value), output{};
    if (!engine.TranslateColors(transform, &input, 1, COLOR_RGB, &output, COLOR_RGB)) return value;
    return (value & 0xFF000000u) | ValueOf(output);
}

}  // namespace

std::uint32_t TProfileConversion::ToSrgb(std::uint32_t Stored) const {
    return Translated(*m_transforms->Engine, m_transforms->Forward.Get(), Stored);
}

std::uint32_t TProfileConversion::ToDisplay(std::uint32_t Srgb) const {
    return Translated(*m_transforms->Engine, m_transforms->Reverse.Get(), Srgb);
}

std::optional<TUnclippedColor> TProfileConversion::Unclipped(std::uint32_t Stored) const {
    if (!m_matrix) return std::nullopt;
    return m_matrix->Unclipped(Stored);
}
