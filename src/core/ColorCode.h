#pragma once

#include <cstdint>
#include <string>

// One colour's codes: its components and the seven texts the picker shows.
struct TColorCode {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::string H;
    std::string S;
    std::string L;
    std::string HTML;
    std::string DELPHI;
    std::string VC;
    std::string VB;
};

// Hue, saturation and lightness as fractions: H in [0, 1), S and L in [0, 1].
void RGBToHSLFractions(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, double& H, double& S, double& L);

// A fraction in [0, 1] as a whole percentage, an exact half rounded up: 0.125 gives "13".
void PercentText(double Fraction, std::string& Text);

// Hue, saturation and lightness as whole percentages "0" to "100".
void RGBToHSL(std::uint8_t Red, std::uint8_t Green, std::uint8_t Blue, std::string& H, std::string& S, std::string& L);

// Color is 0x00BBGGRR; the top byte is ignored.
void GetColorCode(std::uint32_t Color, TColorCode& Code);
