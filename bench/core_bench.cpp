// W1 through the core with the in-memory toolkit, and the bare loop beside it.
#include <benchmark/benchmark.h>

#include <string>

#include "bare_walk.h"
#include "model/cable_catalogue.h"
#include "model/tap_catalogue.h"
#include "w1_case.h"

namespace {

BareInput w1BareInput() {
    BareInput in;
    in.floors = 15;
    in.height = 0.5;
    in.lossPerMetre = katalogKab[0].poteriL / 100;
    in.amplifier = 129;
    in.channels = 2;
    in.target = 60;
    in.spread = 20;
    in.lastRow = 7;
    in.shift = true;
    in.step = 0.01;
    in.taps = katalogOtv(kTapBrandRtm, 1);
    return in;
}

void BM_Bare(benchmark::State& state) {
    const BareInput in = w1BareInput();
    BareResult r;
    for (auto _ : state) {
        r = bareWalk(in);
        benchmark::DoNotOptimize(r);
    }
    if (!(r.stats == w1::kStats) || r.floors[1].otv != w1::kFloor1Tap || r.stopped) {
        state.SkipWithError("the bare loop does not end as W1 does");
    }
}

void runCore(benchmark::State& state, Display::Mode mode) {
    MemoryToolkit tk;
    MainForm form(tk, mode);
    w1::enter(form, tk);
    const BareResult bare = bareWalk(w1BareInput());
    bool same = true;
    for (auto _ : state) {
        form.ld_Click();
        same = same && form.lastRun() == bare.stats && form.floors == bare.floors &&
               tk.text(Ctl::USTA) == w1::kUsta;
    }
    if (!same) state.SkipWithError("the core does not end as the bare loop does");
}

void BM_CoreDeferred(benchmark::State& state) {
    runCore(state, Display::Mode::Deferred);
}
void BM_CoreImmediate(benchmark::State& state) {
    runCore(state, Display::Mode::Immediate);
}

}  // namespace

BENCHMARK(BM_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreDeferred)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreImmediate)->Unit(benchmark::kMillisecond);
