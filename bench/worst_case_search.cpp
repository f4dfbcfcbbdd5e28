// Searches the networks a user can enter for the one the calculation takes longest
// over, timing the calculation with nothing shown (raschetUnseen):
//   kabset_search [random points] [starts] [seed]
// First it times random networks, then climbs from the slowest few: one field at a
// time takes every value of its range and keeps the slowest, until no field gains.
// The machine's speed wanders, so a gain counts only when a second timing confirms
// it, and the top of every climb is timed again, fifteen times, for the ranking.
// Only shift mode at precision 0.01 is searched: without shift mode a run is one pass,
// and with precision 1 a pass is at most a few dozen and a window a few dozen steps.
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
    const char* name;
    int Network::*member;
    int lo;
    int hi;
};
constexpr Field kIntFields[] = {
    {"floors", &Network::floors, 1, 15},         {"height", &Network::heightSteps, 1, 20},
    {"amplifier", &Network::amplifier, 91, 129}, {"channels", &Network::channels, 2, 99},
    {"target", &Network::target, 60, 80},        {"spread", &Network::spread, 1, 20},
    {"brand", &Network::tapBrand, 0, 1},         {"outlets", &Network::outlets, 1, 4},
};
constexpr bool Network::*kBoolFields[] = {&Network::divider, &Network::uhf};

struct Point {
    Network n;
    double ms = 0;
    RunStats stats;
};

// The fastest of `runs` runs, in milliseconds.
Point timed(const Network& n, int runs = 3) {
    const bench::Entered e = bench::entered(n);
    Point p{n, 1e300, {}};
    for (int i = 0; i < runs; ++i) {
        NetworkParams params = e.params;
        FloorTable floors{};
        const auto t0 = std::chrono::steady_clock::now();
        p.stats = raschetUnseen(params, e.taps, floors);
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
        "%s %8.2f ms  {%d, %d, %d, %d, %d, %d, %d, %d, %s, true, true, %s, false, %d}  passes %ld "
        "scans %ld lowerings %ld redraws %ld made %ld\n",
        what, p.ms, n.floors, n.heightSteps, n.amplifier, n.channels, n.target, n.spread,
        n.tapBrand, n.outlets, n.divider ? "true" : "false", n.uhf ? "true" : "false", n.cableType,
        p.stats.passes, p.stats.scans, p.stats.lowerings, p.stats.redraws, p.stats.scansMade);
    std::fflush(stdout);
}

// Moves one field at a time to its slowest value until a whole round gains nothing.
Point climb(Point best) {
    for (bool gained = true; gained;) {
        gained = false;
        auto consider = [&](const Network& n) {
            if (timed(n).ms <= best.ms * 1.01) return;
            const Point again = timed(n);
            if (again.ms > best.ms * 1.01) {
                best = again;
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

}  // namespace

int main(int argc, char** argv) {
    const int points = argc > 1 ? std::atoi(argv[1]) : 4000;
    const int starts = argc > 2 ? std::atoi(argv[2]) : 8;
    Rng rng(argc > 3 ? std::strtoull(argv[3], nullptr, 0) : 12);

    print("W1     ", timed(cases::kW1));
    std::vector<Point> sample;
    for (int i = 0; i < points; ++i)
        sample.push_back(timed(randomNetwork(rng)));
    std::sort(sample.begin(), sample.end(),
              [](const Point& a, const Point& b) { return a.ms > b.ms; });
    std::vector<Point> tops;
    for (int i = 0; i < starts && i < static_cast<int>(sample.size()); ++i) {
        print("start  ", sample[static_cast<std::size_t>(i)]);
        tops.push_back(timed(climb(sample[static_cast<std::size_t>(i)]).n, 15));
    }
    std::sort(tops.begin(), tops.end(), [](const Point& a, const Point& b) { return a.ms > b.ms; });
    print("W1     ", timed(cases::kW1, 15));
    for (const Point& p : tops)
        print("top    ", p);
    return 0;
}
