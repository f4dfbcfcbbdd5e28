#pragma once

#include "calc/raschet.h"
#include "model/network_params.h"

// The calculation's scans and level arithmetic and nothing else: no toolkit, no text,
// no parameter set. Written apart from the core, as a yardstick for its speed and a
// check of its results.
struct BareInput {
    int floors = 0;
    double height = 0;        // m
    double lossPerMetre = 0;  // dB per metre at the band in use
    int amplifier = 0;        // dBuV
    int channels = 0;
    int target = 0;   // dBuV
    int spread = 0;   // dB
    int lastRow = 0;  // last tap-table row searched
    bool shift = false;
    bool wholeNumbers = false;
    double step = 0;  // precision
    TapTable taps{};
};

struct BareResult {
    FloorTable floors{};
    RunStats stats;
    double usta = 0;       // the last level the recommended-level box was given
    bool stopped = false;  // ended by one of the tap selection's messages
};

BareResult bareWalk(const BareInput& in);
