// Scrolling the table: what a line step, a page step and a full repaint of a 25-row window
// cost, in system-value queries, rows drawn, heap allocations, instructions and time, and
// the bytes a terminal receives for them, beside what `less` writes for one line.
//
//   scroll_bench [Google Benchmark options]
//   scroll_bench --terminal-only      (the terminal's bytes and instructions alone)
//
// The run fails when a line step allocates or draws or queries more than two rows: those are
// exact counts. Instructions (counted by callgrind, where it is installed) and times are
// reported beside each other, with the ratio of a line step to a full repaint.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "checked_reporter.h"
#include "line_sweep.h"
#include "scroll_steps.h"
#include "tty_bytes.h"
#include "tty_instructions.h"

namespace {

using bench::Screen;
using bench::Step;

void BM_Step(benchmark::State& state, Screen screen, Step step) {
    bench::ProgramSession session(screen, bench::kClientRows);
    if (!session.opened()) {
        state.SkipWithError("no desktop");
        return;
    }
    bench::StepDriver next(session, step);
    for (int i = 0; i < 4; ++i) next();
    vx::DesktopStats before = session.desktop().stats();
    for (auto _ : state) next();
    vx::DesktopStats after = session.desktop().stats();
    // Allocations are counted in the summary: the benchmark library allocates in this loop too.
    using C = benchmark::Counter;
    state.counters["queries"] = C(double(after.sysValueQueries - before.sysValueQueries), C::kAvgIterations);
    state.counters["rows"] = C(double(after.textRuns - before.textRuns) / 3, C::kAvgIterations);
}

BENCHMARK_CAPTURE(BM_Step, cells_line, Screen::Cells, Step::Line);
BENCHMARK_CAPTURE(BM_Step, cells_page, Screen::Cells, Step::Page);
BENCHMARK_CAPTURE(BM_Step, cells_full, Screen::Cells, Step::FullRepaint);
BENCHMARK_CAPTURE(BM_Step, pixels_line, Screen::Raster, Step::Line);
BENCHMARK_CAPTURE(BM_Step, pixels_page, Screen::Raster, Step::Page);
BENCHMARK_CAPTURE(BM_Step, pixels_full, Screen::Raster, Step::FullRepaint);

constexpr int kCountedSteps = 20;

// Run under callgrind: sets up the window, warms up, then takes `steps` steps. The cost of
// the steps alone is the difference between two runs that differ only in `steps`, which
// leaves out everything around them without relying on toggling the collection.
int countInstructionsChild(const char* what, int steps) {
    Screen screen = std::strncmp(what, "cells", 5) == 0 ? Screen::Cells : Screen::Raster;
    Step step = std::strstr(what, "full") ? Step::FullRepaint : Step::Line;
    bench::ProgramSession session(screen, bench::kClientRows);
    if (!session.opened()) return 1;
    bench::StepDriver next(session, step);
    for (int i = 0; i < 4; ++i) next();
    for (int i = 0; i < steps; ++i) next();
    return 0;
}

// Instructions of one whole run of the child as callgrind counts them; 0 when it cannot.
double instructionsOfRun(const std::string& what, int steps) {
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return 0;
    self[n] = 0;
    std::string log = "/tmp/vx-scroll-bench-" + std::to_string(::getpid()) + ".log";
    std::string command = "valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file=" + log + " '" + self +
                          "' --count-instructions=" + what + " --steps=" + std::to_string(steps) + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(log);
    std::string line;
    double collected = 0;
    while (std::getline(in, line)) {
        auto at = line.find("Collected : ");
        if (at != std::string::npos) collected = std::atof(line.c_str() + at + 12);
    }
    std::remove(log.c_str());
    return status == 0 ? collected : 0;
}

// Instructions per step; 0 when callgrind is not there.
double instructionsPerStep(const std::string& what) {
    if (std::system("valgrind --version >/dev/null 2>&1") != 0) return 0;
    double without = instructionsOfRun(what, 0), with = instructionsOfRun(what, kCountedSteps);
    return without > 0 && with > without ? (with - without) / kCountedSteps : 0;
}

std::string selfPath() {
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    return n > 0 ? std::string(self, std::size_t(n)) : std::string();
}

void printTerminalInstructions() {
    for (const char* type : bench::kMeasuredTerminals) {
        std::printf("\nInstructions per step on an 80x25 %s terminal, from the key's bytes to the\n"
                    "bytes written (callgrind, the mean of %d steps: the line sweep, and Page Down and Up in turn):\n",
                    type, bench::kSweepSteps);
        bench::TerminalInstructions t = bench::measureTerminalInstructions(selfPath(), type);
        if (t.lineStep <= 0 || t.pageStep <= 0) {
            std::printf("  not counted (no valgrind, or the terminal device did not open)\n");
            continue;
        }
        std::printf("  %-64s %10.0f\n", "page step (Page Down, Page Up)", t.pageStep);
        std::printf("  %-64s %10.0f\n", "line step (Down, Up)", t.lineStep);
        std::printf("  %-64s %10.3f%s\n", (std::string("line step / page step, ") + type).c_str(),
                    t.lineStep / t.pageStep, t.lineStep > 0.10 * t.pageStep ? " (above the target of 0.10)" : "");
        if (t.lineAllocations >= 0)
            std::printf("  %-64s %10.2f\n", "heap allocations per line step", t.lineAllocations);
    }
}

bool summary() {
    bool ok = true;
    std::printf("\nPer step, in a %d-row window (average of 50 steps after 4 to warm up):\n", bench::kClientRows);
    std::printf("%-7s %-13s %8s %6s %12s %13s %10s\n", "screen", "step", "queries", "rows", "allocations",
                "instructions", "time (us)");
    for (Screen screen : {Screen::Cells, Screen::Raster}) {
        double lineInstructions = 0, fullInstructions = 0, lineTime = 0, fullTime = 0;
        for (Step step : {Step::Line, Step::Page, Step::FullRepaint}) {
            bench::StepCost c = bench::measureStep(screen, step, 50);
            double instructions = 0;
            if (step != Step::Page)
                instructions = instructionsPerStep(std::string(bench::screenName(screen)) +
                                                   (step == Step::Line ? "-line" : "-full"));
            if (step == Step::Line) lineInstructions = instructions, lineTime = c.microseconds;
            if (step == Step::FullRepaint) fullInstructions = instructions, fullTime = c.microseconds;
            char shown[32] = "-";
            if (instructions > 0) std::snprintf(shown, sizeof shown, "%.0f", instructions);
            std::printf("%-7s %-13s %8.2f %6.2f %12.2f %13s %10.1f\n", bench::screenName(screen),
                        bench::stepName(step), c.sysValueQueries, c.rowsDrawn, c.heapAllocations, shown,
                        c.microseconds);
            if (step == Step::Line && (c.heapAllocations > 0 || c.sysValueQueries > 2 || c.rowsDrawn > 2)) {
                std::printf("  FAILED: a line step must allocate nothing and draw and query at most two rows\n");
                ok = false;
            }
        }
        std::printf("%-7s line step / full repaint:", bench::screenName(screen));
        if (lineInstructions > 0 && fullInstructions > 0)
            std::printf(" %.3f of the instructions%s,", lineInstructions / fullInstructions,
                        lineInstructions > fullInstructions / 10 ? " (above the target of 0.1)" : "");
        else
            std::printf(" instructions not counted (no valgrind),");
        std::printf(" %.3f of the time\n", fullTime > 0 ? lineTime / fullTime : 0.0);
    }

    bench::printTerminalBytes();
    printTerminalInstructions();
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strncmp(argv[1], "--terminal-steps=", 17) == 0 && std::strncmp(argv[2], "--steps=", 8) == 0 &&
        std::strncmp(argv[3], "--ack-fd=", 9) == 0)
        return bench::terminalStepsChild(argv[1] + 17, std::atoi(argv[2] + 8), std::atoi(argv[3] + 9));
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--count-instructions=", 21) == 0) {
            int steps = i + 1 < argc && std::strncmp(argv[i + 1], "--steps=", 8) == 0 ? std::atoi(argv[i + 1] + 8) : 0;
            return countInstructionsChild(argv[i] + 21, steps);
        }
    // The terminal's figures alone, for work on the terminal device.
    if (argc == 2 && std::strcmp(argv[1], "--terminal-only") == 0) {
        bench::printTerminalBytes();
        printTerminalInstructions();
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    bench::CheckedReporter reporter;
    const bool checked = bench::runChecked(reporter);
    return summary() && checked ? 0 : 1;
}
