#pragma once

#include "handlers/main_form.h"
#include "memory_toolkit.h"
#include "worked_cases.h"

// The networks the benchmarks run, as a user enters them (tests/support/worked_cases.h).
namespace bench {

// The network the calculation takes longest over, as far as the search in
// worst_case_search.cpp found (bench/README.md): 15 floors 3 m apart, "Commscop"
// "F5967BV" at VHF, amplifier 129, 2 channels, target 60, spread 7, "LANS" "О-1",
// precision 0.01, shift mode: W2.
inline constexpr cases::Network kW2{15, 6, 129, 2, 60, 7, 0, 1, false, true, true};

// Loads the window and enters the network through its handlers, the toolkit standing
// in for the user.
void enter(MainForm& form, MemoryToolkit& toolkit, const cases::Network& n);

// The parameter set and tap table that entering the network leaves.
struct Entered {
    NetworkParams params;
    TapTable taps{};
};
Entered entered(const cases::Network& n);

}  // namespace bench
