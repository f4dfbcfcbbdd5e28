#pragma once

#include "calc/raschet.h"
#include "model/network_params.h"
#include "model/toolkit.h"

// The calculation as its algorithm reads, step by step, written apart from the
// program's: the checks and the guide, the riser walk, the tap selection scanning
// the whole table at every step of the window and every lowering, the display of
// all floors and the report. It writes every value to the toolkit the moment the
// algorithm does (or, without a toolkit, only computes), and counts its work as
// RunStats does. The tests hold the program to it; the benchmarks time it as the
// plain loop.
namespace reference {

// Moments of the top floor's lowering that a test wants to see reached, counted by
// looking at the scan that follows each lowering.
struct Moments {
    long narrowedThenLowered = 0;  // lowerings in a window that several rows had narrowed
    long severalCameIn = 0;        // lowerings after which several rows fit at once
    long jumpedAcross = 0;         // lowerings after which a row above the window is below it
};

RunStats raschet(NetworkParams& p, const TapTable& taps, FloorTable& floors, Toolkit* out,
                 Moments* moments = nullptr);

}  // namespace reference
