// W1 and W2 through the core with the in-memory toolkit, beside the plain loop and
// the floor: the same calculation with nothing shown.
#include <benchmark/benchmark.h>

#include "expected.h"
#include "networks.h"
#include "reference_calc.h"

namespace {

using cases::Network;

// The plain algorithm with nothing shown: every scan and every step of the window.
void BM_Plain(benchmark::State& state, const Network& n) {
    const bench::Entered e = bench::entered(n);
    const bench::Expected& want = bench::expected(n);
    bool same = true;
    for (auto _ : state) {
        // A fresh copy each time, so nothing a run changes in its parameters can reach the next
        // iteration.
        NetworkParams params = e.params;
        FloorTable floors{};
        const RunStats s = reference::raschet(params, e.taps, floors, nullptr);
        benchmark::DoNotOptimize(floors);
        // One differing iteration keeps this false to the end. The run is then marked as an error,
        // and the reporter in bench_main.cpp leaves such runs out of its ratios.
        same = same && s == want.stats && floors == want.floors;
    }
    if (!same) state.SkipWithError("the plain loop does not end as the plain algorithm does");
}

// The program's calculation with nothing shown: the floor.
void BM_Floor(benchmark::State& state, const Network& n) {
    const bench::Entered e = bench::entered(n);
    const bench::Expected& want = bench::expected(n);
    bool same = true;
    // Declared outside the loop because the counters below read the last iteration's figures.
    RunStats s;
    for (auto _ : state) {
        NetworkParams params = e.params;
        FloorTable floors{};
        s = raschetUnseen(params, e.taps, floors);
        benchmark::DoNotOptimize(floors);
        same = same && s == want.stats && floors == want.floors;
    }
    if (!same) state.SkipWithError("the floor does not end as the plain algorithm does");
    state.counters["scans"] = static_cast<double>(s.scans);
    state.counters["made"] = static_cast<double>(s.scansMade);
}

// Both control modes run through here and must end in the same expected state. The form and
// toolkit live through all iterations, so each calculation starts from the controls the previous
// one left, while the floor and the plain loop start from fresh tables.
void runCore(benchmark::State& state, const Network& n, ControlView::Mode mode) {
    MemoryToolkit tk;
    MainForm form(tk, mode);
    bench::enter(form, tk, n);
    const bench::Expected& want = bench::expected(n);
    bool same = true;
    for (auto _ : state) {
        form.send(Ev::ld);
        same = same && form.lastRun() == want.stats && form.floors == want.floors;
    }
    // The controls are compared once, after the loop, which keeps that comparison out of the
    // measured time; it therefore sees the state after the last run.
    if (!same || !(tk.state() == want.controls)) {
        state.SkipWithError("the core does not end as the plain algorithm does");
    }
}

void BM_CoreDeferred(benchmark::State& state, const Network& n) {
    runCore(state, n, ControlView::Mode::Deferred);
}
void BM_CoreImmediate(benchmark::State& state, const Network& n) {
    runCore(state, n, ControlView::Mode::Immediate);
}

}  // namespace

// The reports read these names as "BM_Plain/W1": bench_main.cpp splits them at the slash and looks
// up the function names and W1 and W2 as text, so a renamed benchmark drops out of its
// comparisons.
BENCHMARK_CAPTURE(BM_Plain, W1, cases::kW1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor, W1, cases::kW1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CoreDeferred, W1, cases::kW1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CoreImmediate, W1, cases::kW1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Plain, W2, bench::kW2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Floor, W2, bench::kW2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CoreDeferred, W2, bench::kW2)->Unit(benchmark::kMillisecond);
