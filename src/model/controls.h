#pragma once

#include <cstdint>
#include <string_view>

// Every control that a handler reads or writes. The toolkit maps each one to its
// widget by the name that ctlName() gives, which is also the widget's object name.
// The per-floor boxes and the lamps of the tap buttons are contiguous, so that
// etBox(n), otvodBox(n) and tapLamp(k) can index them.
enum class Ctl : std::uint8_t {
    // value boxes of the numeric inputs
    zeptxt,
    megtxt,
    urovtxt,
    NOM_1,
    URTXT,
    MIN,
    // scroll bars
    zep,
    meg,
    uroven,
    // lamps of the switches
    ini_1,
    ini_001,
    OKRINI,
    KN_L,
    KN_U,
    TERIND,
    Parain,
    // lamps of the outlet-count buttons
    IND_1,
    IND_2,
    IND_3,
    IND_4,
    // combo boxes
    kabel,
    CommScope,
    Cavel,
    Belden,
    Medialink,
    OTV,
    // results panel
    USTA,
    PROZ,
    Textout,
    et_1,
    et_15 = et_1 + 14,
    OTVOD_1,
    OTVOD_15 = OTVOD_1 + 14,
    count_
};

inline constexpr int kCtlCount = static_cast<int>(Ctl::count_);

constexpr int ctlIndex(Ctl c) {
    return static_cast<int>(c);
}

// Tap value box of floor n (1 to 15).
constexpr Ctl etBox(int n) {
    return static_cast<Ctl>(ctlIndex(Ctl::et_1) + n - 1);
}
// Outlet level box of floor n (1 to 15).
constexpr Ctl otvodBox(int n) {
    return static_cast<Ctl>(ctlIndex(Ctl::OTVOD_1) + n - 1);
}
// Lamp of the k-outlet button (1 to 4).
constexpr Ctl tapLamp(int k) {
    return static_cast<Ctl>(ctlIndex(Ctl::IND_1) + k - 1);
}

// The control's name: "zep", "et_7", "OTVOD_12", ...
std::string_view ctlName(Ctl c);
