#pragma once

#include "calc/raschet.h"
#include "memory_toolkit.h"
#include "worked_cases.h"

// What the plain algorithm (tests/support/reference_calc) makes of a network entered
// as a user enters it: what every benchmark checks its own run against.
namespace bench {

struct Expected {
    RunStats stats;
    FloorTable floors{};
    MemoryToolkit::State controls;
};

// Worked out once per network and kept.
const Expected& expected(const cases::Network& n);

}  // namespace bench
