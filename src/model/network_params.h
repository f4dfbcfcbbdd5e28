#pragma once

#include <array>

// The most cabled floors a riser has; FloorTable holds a row for each, and row 0.
inline constexpr int kMaxFloors = 15;

// The network's parameters. Fields that hold a whole number are int, the others
// double; comparisons are numeric, so 3 and 3.0 behave alike. The markers that mean
// "not entered yet" are in kNotEntered... below.
struct NetworkParams {
    int etazhi = 0;       // cabled floors, 1 to 15
    double vysota = 0;    // floor-to-floor height, 0.5 to 10 m
    int markaKab = 0;     // cable brand: 2 once "Commscop" is chosen
    int tipKab = 0;       // cable type: kTipKabChosen once a type is chosen
    double poteriL = 0;   // cable loss at VHF, dB per 100 m
    double poteriU = 0;   // cable loss at UHF, dB per 100 m
    double poteriM = 0;   // loss of the band in use, dB per metre (working field)
    int urovenUs = 0;     // amplifier output level, 90 to 129 dBuV
    int kanaly = 0;       // broadcast channels, 2 to 99
    int urovenAb = 0;     // target level at the outlets, 60 to 80 dBuV
    int razbros = 0;      // allowed spread of the outlet level, 1 to 20 dB
    int markaOtv = 0;     // tap brand: 0 "LANS", 1 "RTM", 255 none
    int diapazon = 0;     // band: 0 VHF, 1 UHF
    int terDel = 0;       // last tap-table row searched: kTerDelOff or kTerDelOn
    int sdvig = 0;        // shift mode: 0 off, 1 on
    double tochnost = 0;  // precision step: 1 or 0.01
    int okrugl = 0;       // levels cut toward zero for display: 0 off, 1 on
    int kolOtv = 0;       // rows that fit in one scan of the tap selection (working field)

    bool operator==(const NetworkParams&) const = default;
};

inline constexpr int kNotEnteredEtazhi = 0;
inline constexpr double kNotEnteredVysota = 255;
inline constexpr int kNotEnteredMarkaKab = 255;
inline constexpr int kNotEnteredTipKab = 255;
inline constexpr int kNotEnteredUrovenUs = 90;
inline constexpr int kNotEnteredMarkaOtv = 255;
inline constexpr double kNotEnteredTochnost = 0;
inline constexpr int kNotEnteredDiapazon = 255;

// The cable type is held only as chosen or not: every type of the catalogue gives 3.
inline constexpr int kTipKabChosen = 3;
// The terminating divider switch is held as the last tap-table row searched: off
// leaves out row 7, the divider's row.
inline constexpr int kTerDelOff = 6;
inline constexpr int kTerDelOn = 7;

// One tap: the outlets get the input level less otv; the riser passes on the input
// level less prohod. otv 0 marks an empty row.
struct TapRow {
    double otv = 0;
    double prohod = 0;
    bool operator==(const TapRow&) const = default;
};
inline constexpr int kTapRows = 8;
using TapTable = std::array<TapRow, kTapRows>;

// One floor's result: the tap value chosen and the level at its outlets.
struct FloorRow {
    double otv = 0;
    double otvod = 0;
    bool operator==(const FloorRow&) const = default;
};
// Row n is floor n; row 0 belongs to no floor.
using FloorTable = std::array<FloorRow, kMaxFloors + 1>;

// The main window's load: the start values, in this order.
void loadStartValues(NetworkParams& p);
