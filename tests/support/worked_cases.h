#pragma once

#include <string>
#include <vector>

#include "calc/raschet.h"
#include "form_events.h"

// Networks of the worked examples and the heaviest one known, as a user enters them:
// lists of events that the core tests, the window tests and the benchmarks replay.
namespace cases {

struct Network {
    int floors;
    int heightSteps;  // half-metres on the height bar
    int amplifier;
    int channels;
    int target;
    int spread;
    int tapBrand;  // list index in OTV
    int outlets;
    bool divider;
    bool fine;   // precision 0.01, else 1
    bool shift;  // shift mode
    bool uhf = false;
    bool wholeNumbers = false;
    int cableType = 0;  // list index in CommScope; 0 is "F5967BV", 11.64 dB per 100 m at VHF
};

// 15 floors 0.5 m apart, 2 channels at 129 dBuV, target 60, spread 20, "RTM" "О-1"
// with the divider, 0.01, shift mode: the heaviest run known, W1.
inline constexpr Network kW1{15, 1, 129, 2, 60, 20, 1, 1, true, true, true};
// 5 floors of 3 m, amplifier 100, 6 channels, target 70, spread 10, "LANS" "О-2",
// precision 1: the five-floor example.
inline constexpr Network kFiveFloors{5, 6, 100, 6, 70, 10, 0, 2, false, false, false};
// Shift mode whose fifth pass stops at floor 5 with the spread message.
inline constexpr Network kSpreadStop{8, 10, 107, 2, 70, 10, 1, 3, false, false, true};
// 15 floors of 5 m, amplifier 91, 2 channels, target 60, spread 20, "LANS" "О-1", UHF,
// precision 1, whole numbers: floor 1 gets exactly 50, the lowest level not yet low.
inline constexpr Network kFiftyAtFloorOne{
    15, 10, 91, 2, 60, 20, 0, 1, false, false, false, /*uhf=*/true, /*wholeNumbers=*/true};

// What W1 does and how it ends.
inline constexpr RunStats kW1Stats{4240, 34164377, 3646350, 63601};
inline constexpr const char* kW1Usta = "86.6099999999797";
inline constexpr double kW1Floor1Tap = 6;

// The events that enter a network, from the window's start state, and the notices
// they bring up, in order. Every scroll-bar event is a real move: a bar that must
// end where it starts is moved away and back.
struct Entry {
    std::vector<FormEvent> events;
    std::vector<std::string> notices;
};
Entry entry(const Network& n);

// Sends every event of the entry.
void replay(MainForm& form, MemoryToolkit& toolkit, const Entry& entry);

}  // namespace cases
