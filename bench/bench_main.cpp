// Runs the benchmarks and prints how each W1 run compares with the bare loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// The console output as usual, keeping each benchmark's fastest repetition.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal, as the library's own reporter does.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            const std::string name = r.run_name.function_name;
            const double t = r.GetAdjustedRealTime();
            auto it = times.find(name);
            if (it == times.end() || t < it->second) times[name] = t;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

bool given(int argc, char** argv, const char* flag) {
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], flag, std::strlen(flag)) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The machine's speed wanders: by default five repetitions, interleaved, and the
    // fastest of each counts.
    std::vector<char*> args(argv, argv + argc);
    char reps[] = "--benchmark_repetitions=5";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    if (!given(argc, argv, "--benchmark_repetitions")) args.push_back(reps);
    if (!given(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave);
    int n = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto bare = reporter.times.find("BM_Bare");
    if (bare == reporter.times.end() || bare->second <= 0) return 0;
    std::printf("\nW1, fastest repetition, against the bare loop (%.1f ms):\n", bare->second);
    for (const auto& [name, t] : reporter.times) {
        if (name == "BM_Bare") continue;
        std::printf("  %-20s %8.1f ms  %5.2f x\n", name.c_str(), t, t / bare->second);
    }
    return 0;
}
