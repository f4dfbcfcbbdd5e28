#pragma once

#include "bare_walk.h"
#include "calc/raschet.h"
#include "handlers/main_form.h"
#include "memory_toolkit.h"

// The heaviest network found: 15 floors 0.5 m apart, "Commscop" "F5967BV" at VHF,
// amplifier 129, 2 channels, target 60, spread 20, "RTM" "О-1" with the terminating
// divider, precision 0.01, shift mode. Over four thousand passes of the walk.
namespace w1 {

inline constexpr RunStats kStats{4240, 34164377, 3646350, 63601};
inline constexpr const char* kUsta = "86.6099999999797";
inline constexpr double kFloor1Tap = 6;

// W1 for the bare loop, from the catalogues.
BareInput bareInput();

// Enters W1 through the window's handlers, the toolkit standing in for the user.
void enter(MainForm& form, MemoryToolkit& toolkit);

}  // namespace w1
