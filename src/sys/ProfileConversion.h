#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/MatrixProfile.h"
#include "sys/Layer.h"

// A display's colours read through its colour profile by the system's colour engine, with the
// relative colorimetric intent: a stored value to the sRGB colour it shows, and back, the value
// to store so that an sRGB colour shows as itself.
class TProfileConversion {
public:
    // Opens the profile and makes both transforms. Throws EError with one message naming the
    // file when it is missing, cannot be read, is damaged or is not the profile of an RGB display
    // (a printer's CMYK profile, say), or when the system has no colour engine.
    explicit TProfileConversion(const std::wstring& path);
    ~TProfileConversion();
    TProfileConversion(const TProfileConversion&) = delete;
    TProfileConversion& operator=(const TProfileConversion&) = delete;

    const std::wstring& Path() const { return m_path; }
    // The profile's own name (its "desc" tag), else its file name.
    const std::string& Description() const { return m_description; }
    // The profile describes sRGB: reading through it changes nothing, so there is no choice to
    // offer.
    bool IsSrgb() const { return m_isSrgb; }

    // Colour values 0x00BBGGRR; the top byte is passed on as it is.
    std::uint32_t ToSrgb(std::uint32_t Stored) const;
    std::uint32_t ToDisplay(std::uint32_t Srgb) const;
    // The stored colour as the profile's colourants and curves give it, before sRGB clips it, and
    // whether it lies outside sRGB; nothing for a profile that is not matrix-and-curve (a table
    // profile), for which no colour is said to be outside.
    std::optional<TUnclippedColor> Unclipped(std::uint32_t Stored) const;

private:
    struct TTransforms;
    static std::unique_ptr<TTransforms> OpenTransforms(const std::wstring& path);

    std::unique_ptr<TTransforms> m_transforms;
    std::wstring m_path;
    std::string m_description;
    bool m_isSrgb = false;
    std::optional<TMatrixProfile> m_matrix;
};
