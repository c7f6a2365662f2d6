// A console reporter that also keeps the best wall time per iteration of
// each benchmark (by its full name, "BM_X/arg/repeats:5"), so a bench's
// main can compare benchmarks with each other after the run.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "BenchEnvironment.h"

class BestTimeReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred)
                continue;
            const double perIteration = run.real_accumulated_time / static_cast<double>(run.iterations);
            auto [it, added] = seconds.emplace(run.benchmark_name(), perIteration);
            if (!added && perIteration < it->second)
                it->second = perIteration;
        }
    }
    // Best seconds per iteration by benchmark name.
    std::map<std::string, double> seconds;

    // A bench's run: the headless set-up every bench shares, the command
    // line's benchmarks reported here, then the library let go.
    void RunAll(int* argc, char** argv)
    {
        UseBenchEnvironment();
        benchmark::Initialize(argc, argv);
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
    }

    // One line comparing a text benchmark at 1,000 and 10,000 characters
    // ("<label>: 1,000 characters ... x<ratio> for x10 characters ..."):
    // `name` is the benchmark's name before its argument, `suffix` what
    // follows it. Nothing when either run is missing.
    void PrintTextScaling(const char* label, const std::string& name, const std::string& suffix) const
    {
        auto best = [&](int count) {
            const auto it = seconds.find(name + "/" + std::to_string(count) + suffix);
            return it == seconds.end() ? 0.0 : it->second;
        };
        const double small = best(1000);
        const double large = best(10000);
        if (small > 0 && large > 0) {
            std::printf("%s: 1,000 characters %.3f ms, 10,000 characters %.3f ms: x%.2f for x10 characters "
                        "(%.1f ns and %.1f ns a character)\n",
                        label, small * 1e3, large * 1e3, large / small, small * 1e9 / 1000.0, large * 1e9 / 10000.0);
        }
    }
};
