/*
 * Walks the floors from the top down and picks for each the single tap that brings the level
 * inside a window around the target. Several fits narrow the window; no fit lowers the level on
 * the top floor while it is above 70, and otherwise ends the run as stopped. In shift mode the
 * whole walk repeats from a start one step lower until floor 1 gets the tap of the last filled
 * row.
 */
#include "bare_walk.h"

#include <cmath>

BareResult bareWalk(const BareInput& in) {
    BareResult r;
    r.stats.redraws = 1;  // after the floor table is zeroed
    // The factor turns the natural logarithm into a decimal one: 11 channels take off 7.5, and 2
    // take off nothing. One channel would ask for the logarithm of 0.
    double network = in.amplifier - 7.5 * (std::log(in.channels - 1) * 0.43429);
    const double floorLoss = in.height * in.lossPerMetre;
    double minTap = 0;
    for (int j = in.lastRow; j >= 0; --j) {
        if (in.taps[j].otv > 0) {
            minTap = in.taps[j].otv;
            break;
        }
    }
    for (;;) {
        ++r.stats.passes;
        double level = network;
        r.usta = in.wholeNumbers ? std::trunc(network) : network;
        for (int n = in.floors; n >= 1; --n) {
            const bool top = n == in.floors;
            double hi = in.target + in.spread / 2.0;
            double lo = in.target - in.spread / 2.0;
            double fitLevel = 0;
            int fitRow = 0;
            for (;;) {
                ++r.stats.scans;
                int fits = 0;
                for (int k = 0; k <= in.lastRow; ++k) {
                    const double tap = in.taps[k].otv;
                    if (tap == 0) continue;
                    const double x = level - tap;
                    if (lo < x && x < hi) {
                        ++fits;
                        fitLevel = x;
                        fitRow = k;
                    }
                }
                if (fits == 1) break;
                if (fits > 1) {
                    // Target 60 and spread 7 start at 56.5 to 63.5, and a step of 0.01 makes that
                    // 56.51 to 63.49. The narrowed window stays for this floor even if the next
                    // scan finds no fit.
                    hi = hi - in.step;
                    lo = lo + in.step;
                } else if (top && level > 70) {
                    ++r.stats.lowerings;
                    level = level - in.step;
                    r.usta = level;
                } else {
                    if (!top) ++r.stats.redraws;
                    r.stopped = true;
                    return r;
                }
            }
            r.floors[n].otv = in.taps[fitRow].otv;
            r.floors[n].otvod = in.wholeNumbers ? std::trunc(fitLevel) : fitLevel;
            level = level - (floorLoss + in.taps[fitRow].prohod);
            ++r.stats.redraws;
        }
        if (!in.shift) return r;
        if (r.floors[1].otv == minTap) {
            r.usta = in.wholeNumbers ? std::trunc(network) : network;
            return r;
        }
        network = network - in.step;
    }
}
