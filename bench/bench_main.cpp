// Runs the benchmarks and prints how each W1 run compares with the bare loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// The console output as usual, keeping each benchmark's time for the summary.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            // Repetitions: keep the fastest.
            const std::string name = r.run_name.function_name;
            const double t = r.GetAdjustedRealTime();
            auto it = times.find(name);
            if (it == times.end() || t < it->second) times[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto bare = reporter.times.find("BM_Bare");
    if (bare == reporter.times.end() || bare->second <= 0) return 0;
    std::printf("\nW1 against the bare loop (%.1f ms):\n", bare->second);
    for (const auto& [name, t] : reporter.times) {
        if (name == "BM_Bare") continue;
        std::printf("  %-28s %8.1f ms  %5.2f x\n", name.c_str(), t, t / bare->second);
    }
    return 0;
}
