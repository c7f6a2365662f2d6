// A console reporter that also keeps the best wall time per iteration of
// each benchmark (by its full name, "BM_X/arg/repeats:5"), so a bench's
// main can compare benchmarks with each other after the run.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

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
};
