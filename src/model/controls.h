#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/network_params.h"

// Every control that a handler reads or writes, written once: the enum Ctl and the
// names that ctlName() gives (each also the object name of the control's widget)
// are both made from this list. The per-floor boxes and the lamps of the tap
// buttons are contiguous, so that etBox(n), otvodBox(n) and tapLamp(k) can index them.
// clang-format off
#define KABSET_CONTROLS(X)                                                                 \
    /* value boxes of the numeric inputs */                                                \
    X(zeptxt) X(megtxt) X(urovtxt) X(NOM_1) X(URTXT) X(MIN)                                \
    /* scroll bars */                                                                      \
    X(zep) X(meg) X(uroven)                                                                \
    /* lamps of the switches */                                                            \
    X(ini_1) X(ini_001) X(OKRINI) X(KN_L) X(KN_U) X(TERIND) X(Parain)                      \
    /* lamps of the outlet-count buttons */                                                \
    X(IND_1) X(IND_2) X(IND_3) X(IND_4)                                                    \
    /* combo boxes */                                                                      \
    X(kabel) X(CommScope) X(Cavel) X(Belden) X(Medialink) X(OTV)                           \
    /* results panel */                                                                    \
    X(USTA) X(PROZ) X(Textout)                                                             \
    X(et_1) X(et_2) X(et_3) X(et_4) X(et_5) X(et_6) X(et_7) X(et_8)                        \
    X(et_9) X(et_10) X(et_11) X(et_12) X(et_13) X(et_14) X(et_15)                          \
    X(OTVOD_1) X(OTVOD_2) X(OTVOD_3) X(OTVOD_4) X(OTVOD_5) X(OTVOD_6) X(OTVOD_7)           \
    X(OTVOD_8) X(OTVOD_9) X(OTVOD_10) X(OTVOD_11) X(OTVOD_12) X(OTVOD_13) X(OTVOD_14)      \
    X(OTVOD_15)

enum class Ctl : std::uint8_t {
#define KABSET_CONTROL_ENUM(name) name,
    KABSET_CONTROLS(KABSET_CONTROL_ENUM)
#undef KABSET_CONTROL_ENUM
    count_
};
// clang-format on

inline constexpr int kCtlCount = static_cast<int>(Ctl::count_);

constexpr int ctlIndex(Ctl c) {
    return static_cast<int>(c);
}

static_assert(ctlIndex(Ctl::et_15) - ctlIndex(Ctl::et_1) + 1 == kMaxFloors, "a box per floor");
static_assert(ctlIndex(Ctl::OTVOD_15) - ctlIndex(Ctl::OTVOD_1) + 1 == kMaxFloors,
              "a box per floor");

// Tap value box of floor n (1 to kMaxFloors).
constexpr Ctl etBox(int n) {
    return static_cast<Ctl>(ctlIndex(Ctl::et_1) + n - 1);
}
// Outlet level box of floor n (1 to kMaxFloors).
constexpr Ctl otvodBox(int n) {
    return static_cast<Ctl>(ctlIndex(Ctl::OTVOD_1) + n - 1);
}
// Lamp of the k-outlet button (1 to 4).
constexpr Ctl tapLamp(int k) {
    return static_cast<Ctl>(ctlIndex(Ctl::IND_1) + k - 1);
}

// The control's name: "zep", "et_7", "OTVOD_12", ...
std::string_view ctlName(Ctl c);
// The control of that name, if the handlers reach it.
std::optional<Ctl> ctlNamed(std::string_view name);
