// Searches the networks a user can enter for the one the calculation takes longest
// over:
//   kabset_search [random points] [starts] [seed]
// The calculation's time is, to a few per cent, a nanosecond or so for each lowering
// and for each row tested by the scans it makes, so the search ranks networks by that
// work, counted by running the calculation with nothing shown (raschetUnseen): a
// count does not wander with the machine's load as a time does. It draws random
// networks, then climbs from the heaviest few: one field at a time takes every value
// of its range and keeps the heaviest, until no field gains. The top of every climb
// is then timed, the fastest of fifteen runs, and the tops are listed heaviest first.
// Only shift mode at precision 0.01 is searched: without shift mode a run is one pass,
// and with precision 1 a run has a few dozen passes and a window a few dozen steps.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "networks.h"
#include "random_form_events.h"

namespace {

using cases::Network;

// The fields searched, each with its range; the cable types differ only in
// "F59SSV" (list index 3) from the others.
struct Field {
    int Network::*member;
    int lo;
    int hi;
};
constexpr Field kIntFields[] = {
    {&Network::floors, 1, 15},   {&Network::heightSteps, 1, 20}, {&Network::amplifier, 91, 129},
    {&Network::channels, 2, 99}, {&Network::target, 60, 80},     {&Network::spread, 1, 20},
    {&Network::tapBrand, 0, 1},  {&Network::outlets, 1, 4},
};
constexpr bool Network::*kBoolFields[] = {&Network::divider, &Network::uhf};

struct Point {
    Network n;
    long work = 0;  // lowerings, and rows tested by the scans made
    RunStats stats;
    double ms = 0;  // when timed
};

Point measured(const Network& n) {
    const bench::Entered e = bench::entered(n);
    long rows = 0;
    for (int k = 0; k <= e.params.terDel; ++k)
        rows += e.taps[static_cast<std::size_t>(k)].otv != 0;
    NetworkParams params = e.params;
    FloorTable floors{};
    Point p{n, 0, raschetUnseen(params, e.taps, floors), 0};
    p.work = p.stats.lowerings + p.stats.scansMade * rows;
    return p;
}

// The fastest of fifteen runs, in milliseconds.
Point timed(const Network& n) {
    Point p = measured(n);
    const bench::Entered e = bench::entered(n);
    p.ms = 1e300;
    for (int i = 0; i < 15; ++i) {
        NetworkParams params = e.params;
        FloorTable floors{};
        const auto t0 = std::chrono::steady_clock::now();
        raschetUnseen(params, e.taps, floors);
        const auto t1 = std::chrono::steady_clock::now();
        p.ms = std::min(p.ms, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return p;
}

Network randomNetwork(Rng& rng) {
    Network n{1, 1, 91, 2, 60, 1, 0, 1, false, true, true};
    for (const Field& f : kIntFields)
        n.*f.member = rng.between(f.lo, f.hi);
    for (bool Network::*b : kBoolFields)
        n.*b = rng.below(2) == 1;
    n.cableType = rng.below(2) == 0 ? 0 : 3;
    return n;
}

void print(const char* what, const Point& p) {
    const Network& n = p.n;
    std::printf(
        "%s %8.2f ms %10ld work  {%d, %d, %d, %d, %d, %d, %d, %d, %s, true, true, %s, false, %d}  "
        "passes %ld scans %ld lowerings %ld redraws %ld made %ld\n",
        what, p.ms, p.work, n.floors, n.heightSteps, n.amplifier, n.channels, n.target, n.spread,
        n.tapBrand, n.outlets, n.divider ? "true" : "false", n.uhf ? "true" : "false", n.cableType,
        p.stats.passes, p.stats.scans, p.stats.lowerings, p.stats.redraws, p.stats.scansMade);
    std::fflush(stdout);
}

// Moves one field at a time to its heaviest value until a whole round gains nothing.
Point climb(Point best) {
    for (bool gained = true; gained;) {
        gained = false;
        auto consider = [&](const Network& n) {
            const Point p = measured(n);
            if (p.work > best.work) {
                best = p;
                gained = true;
            }
        };
        for (const Field& f : kIntFields) {
            const Network base = best.n;
            for (int v = f.lo; v <= f.hi; ++v) {
                Network n = base;
                n.*f.member = v;
                if (v != base.*f.member) consider(n);
            }
        }
        for (bool Network::*b : kBoolFields) {
            Network n = best.n;
            n.*b = !(n.*b);
            consider(n);
        }
        Network n = best.n;
        n.cableType = n.cableType == 0 ? 3 : 0;
        consider(n);
        print("  climbed", best);
    }
    return best;
}

bool heavier(const Point& a, const Point& b) {
    return a.work > b.work;
}

}  // namespace

int main(int argc, char** argv) {
    const int points = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int starts = argc > 2 ? std::atoi(argv[2]) : 12;
    Rng rng(argc > 3 ? std::strtoull(argv[3], nullptr, 0) : 21);

    std::vector<Point> sample;
    for (int i = 0; i < points; ++i)
        sample.push_back(measured(randomNetwork(rng)));
    std::sort(sample.begin(), sample.end(), heavier);
    std::vector<Point> tops;
    for (int i = 0; i < starts && i < static_cast<int>(sample.size()); ++i) {
        print("start  ", sample[static_cast<std::size_t>(i)]);
        tops.push_back(timed(climb(sample[static_cast<std::size_t>(i)]).n));
    }
    std::sort(tops.begin(), tops.end(), heavier);
    print("W1     ", timed(cases::kW1));
    for (const Point& p : tops)
        print("top    ", p);
    return 0;
}
