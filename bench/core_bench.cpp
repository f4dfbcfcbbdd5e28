// W1 through the core with the in-memory toolkit, and the bare loop beside it.
#include <benchmark/benchmark.h>

#include <string>

#include "bare_walk.h"
#include "w1_case.h"

namespace {

void BM_Bare(benchmark::State& state) {
    const BareInput in = w1::bareInput();
    BareResult r;
    for (auto _ : state) {
        r = bareWalk(in);
        benchmark::DoNotOptimize(r);
    }
    if (!(r.stats == cases::kW1Stats) || r.floors[1].otv != cases::kW1Floor1Tap || r.stopped) {
        state.SkipWithError("the bare loop does not end as W1 does");
    }
}

void runCore(benchmark::State& state, ControlView::Mode mode) {
    MemoryToolkit tk;
    MainForm form(tk, mode);
    w1::enter(form, tk);
    const BareResult bare = bareWalk(w1::bareInput());
    bool same = true;
    for (auto _ : state) {
        form.send(Ev::ld);
        same = same && form.lastRun() == bare.stats && form.floors == bare.floors &&
               tk.text(Ctl::USTA) == cases::kW1Usta;
    }
    if (!same) state.SkipWithError("the core does not end as the bare loop does");
}

void BM_CoreDeferred(benchmark::State& state) {
    runCore(state, ControlView::Mode::Deferred);
}
void BM_CoreImmediate(benchmark::State& state) {
    runCore(state, ControlView::Mode::Immediate);
}

}  // namespace

BENCHMARK(BM_Bare)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreDeferred)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreImmediate)->Unit(benchmark::kMillisecond);
