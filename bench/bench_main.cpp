// Runs the benchmarks and prints how each run compares with the floor of its network,
// the program's calculation with nothing shown.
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

    // "BM_Floor/W1" and the like: the benchmark, then its network.
    std::map<std::string, std::map<std::string, double>> byNetwork;
    for (const auto& [name, t] : reporter.times) {
        const auto slash = name.find('/');
        if (slash == std::string::npos) continue;
        byNetwork[name.substr(slash + 1)][name.substr(0, slash)] = t;
    }
    std::printf("\nFastest repetition of each, against the floor of its network:\n");
    for (const auto& [network, runs] : byNetwork) {
        const auto floor = runs.find("BM_Floor");
        if (floor == runs.end() || floor->second <= 0) continue;
        std::printf("  %s\n", network.c_str());
        for (const auto& [bm, t] : runs)
            std::printf("    %-18s %9.2f ms %8.2f x\n", bm.c_str(), t, t / floor->second);
        const auto plain = runs.find("BM_Plain");
        const auto core = runs.find("BM_CoreDeferred");
        if (plain != runs.end() && core != runs.end() && core->second > 0) {
            std::printf("    the core is %.1f x faster than the plain loop\n",
                        plain->second / core->second);
        }
    }
    const auto w1 = byNetwork.find("W1");
    const auto w2 = byNetwork.find("W2");
    if (w1 != byNetwork.end() && w2 != byNetwork.end()) {
        for (const char* bm : {"BM_Floor", "BM_CoreDeferred", "BM_Window"}) {
            const auto a = w1->second.find(bm);
            const auto b = w2->second.find(bm);
            if (a != w1->second.end() && b != w2->second.end() && a->second > 0) {
                std::printf("  %s: W2 takes %.2f x W1's time\n", bm, b->second / a->second);
            }
        }
    }
    return 0;
}
