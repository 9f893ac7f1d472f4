#pragma once
// The console reporter of the benchmarks that run in ctest: it remembers whether a benchmark
// found its check failed (SkipWithError) and names it, so that the run's exit status says so.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace bench {

class CheckedReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.error_occurred) {
                failed_ = true;
                std::fprintf(stderr, "%s: %s\n", r.benchmark_name().c_str(), r.error_message.c_str());
            }
        ConsoleReporter::ReportRuns(runs);
    }
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};

// Runs the benchmarks the command line names with `reporter`; false when none ran or one
// failed its check.
inline bool runChecked(CheckedReporter& reporter) {
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0) std::fprintf(stderr, "no benchmark ran\n");
    return ran > 0 && !reporter.failed();
}

}  // namespace bench
