// Filling the file dialog's lists, as every step of browsing does: drives and directories on
// the left, settings files on the right, through the dialog's routines and list boxes, from a
// folder of 1,000 files and 100 directories and from one ten times as large.
// Every host name is long and they share their first letters, so each needs an alias and the
// aliases collide. A fill that grows as n log n makes the large one cost about 13 times the
// small one; the run prints that ratio after the table.
//
//   file_dialog_bench [Google Benchmark options]
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "checked_reporter.h"
#include "list_fill.h"

namespace fs = std::filesystem;

namespace {

// A folder of `files` settings files and `dirs` directories, made once and removed at exit.
class SettingsFolder {
public:
    SettingsFolder(int files, int dirs) {
        char name[] = "/tmp/vxbench-XXXXXX";
        root_ = ::mkdtemp(name);
        for (int i = 0; i < files; ++i) {
            char host[64];
            std::snprintf(host, sizeof host, "settings of workstation %05d.vxn", i);
            std::ofstream(root_ / host) << "0\r\n";
        }
        for (int i = 0; i < dirs; ++i) {
            char host[64];
            std::snprintf(host, sizeof host, "settings archive %04d", i);
            fs::create_directory(root_ / host);
        }
    }
    ~SettingsFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

void BM_Fill(benchmark::State& state) {
    const int files = int(state.range(0));
    const int dirs = files / 10;
    SettingsFolder folder(files, dirs);
    bench::ListFill fill(folder.root().string());
    if (!fill.ready()) {
        state.SkipWithError("no lists to fill");
        return;
    }
    for (auto _ : state) fill.run();
    state.counters["dir_items"] = double(fill.dirItems());
    state.counters["file_items"] = double(fill.fileItems());
    if (fill.fileItems() != files || fill.dirItems() < dirs) state.SkipWithError("names missing from the lists");
}

BENCHMARK(BM_Fill)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keeps each fill's time per iteration, to print the ratio of the two.
class RatioReporter : public bench::CheckedReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (!r.error_occurred && r.iterations > 0) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
        CheckedReporter::ReportRuns(runs);
    }
    void Finalize() override {
        CheckedReporter::Finalize();
        auto small = times_.find("BM_Fill/1000");
        auto large = times_.find("BM_Fill/10000");
        if (small != times_.end() && large != times_.end() && small->second > 0)
            std::printf("fill of 11,000 names / fill of 1,100 names: %.1f (%.1f ms)\n", large->second / small->second,
                        large->second);
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    return bench::runChecked(reporter) ? 0 : 1;
}
