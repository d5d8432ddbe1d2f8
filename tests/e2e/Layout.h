#pragma once
// Designed places of the picker window's controls, in the coordinates of its client panel
// (the grey area, which starts at (1, 21) of the window).
#include <windows.h>

#include <array>

namespace e2e::layout {

struct Field {
    const char* Format;
    POINT Centre;
};

// Centres of the ten code fields, in the order R, G, B, H, S, L, HTML, DELPHI, VC, VB.
constexpr std::array<Field, 10> kFields{{
    {"R", {43, 162}},
    {"G", {43, 178}},
    {"B", {43, 194}},
    {"H", {91, 162}},
    {"S", {91, 178}},
    {"L", {91, 194}},
    {"HTML", {82, 255}},
    {"DELPHI", {82, 274}},
    {"VC", {76, 293}},
    {"VB", {74, 312}},
}};
// Centres of the code buttons, in the same order.
constexpr std::array<POINT, 10> kCodeButtons{{
    {20, 162},
    {20, 178},
    {20, 194},
    {69, 162},
    {69, 178},
    {69, 194},
    {32, 255},
    {32, 274},
    {26, 293},
    {24, 312},
}};

constexpr POINT kStartStop{63, 338};
constexpr POINT kCopy{63, 365};
constexpr POINT kOption{63, 392};
constexpr POINT kAbout{63, 419};
constexpr POINT kSwatch{62, 140};
constexpr POINT kZoomEdit{9 + 80, 8 + 112};
constexpr POINT kZoomUp{80 + 19 + 6, 112 + 1 + 3};
constexpr POINT kZoomDown{80 + 19 + 6, 112 + 1 + 10};
constexpr RECT kMagnifier{12, 6, 113, 107};  // the 101 by 101 image
constexpr POINT kColorList{50, 231};

// Title-bar points, in window client coordinates.
constexpr POINT kTitleBar{45, 10};
constexpr POINT kHelpImage{1 + 63 + 9, 1 + 9};
constexpr POINT kMinImage{1 + 84 + 9, 1 + 9};
constexpr POINT kCloseImage{1 + 105 + 9, 1 + 9};

}  // namespace e2e::layout
