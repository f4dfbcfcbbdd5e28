#pragma once

#include <array>
#include <string_view>

// One cable type: its name in the type list and its losses in dB per 100 m.
struct KabelTip {
    std::string_view nazvanie;
    double poteriL;  // metre band (VHF)
    double poteriU;  // decimetre band (UHF)
};

// The types of "Commscop", in the order of the CommScope list.
extern const std::array<KabelTip, 8> katalogKab;

// The brand list kabel, and the type lists of the brands without cable data.
extern const std::array<std::string_view, 4> kabelBrands;
extern const std::array<std::string_view, 10> cavelTypes;
extern const std::array<std::string_view, 1> beldenTypes;
extern const std::array<std::string_view, 6> medialinkTypes;

// List indexes of kabel.
inline constexpr int kBrandBelden = 0;
inline constexpr int kBrandCavel = 1;
inline constexpr int kBrandCommscop = 2;
inline constexpr int kBrandMediaLinr = 3;
