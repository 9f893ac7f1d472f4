// The random-input soak: the real program's windows on headless desktops, fed random input
// in a child process that a watchdog supervises. A crash, a sanitizer report, a step that does
// not finish within the bound, a broken promise of the window system or heap growth fails
// the run; the seed is printed and the events of the failed epoch are written out, to be
// played back with --replay.
//
//   vexolan_soak [--seed N] [--events N | --seconds S] [--epoch N] [--kind cells|raster|both]
//                [--step-ms N] [--heap-limit BYTES] [--replay-out FILE] [--supervise 0]
//   vexolan_soak --replay FILE [--supervise 0]
//
// Each setting may also come from the environment: VX_SOAK_SEED, VX_SOAK_EVENTS,
// VX_SOAK_SECONDS, VX_SOAK_EPOCH, VX_SOAK_KIND, VX_SOAK_STEP_MS, VX_SOAK_REPLAY_OUT.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "soak_run.h"

namespace {

struct Settings {
    soak::RandomRun run;
    int stepMs = 10000;
    std::string replayOut = "soak-failure.replay";
    std::string replay;  // play this file back instead of random input
    bool supervise = true;  // off: in this process, for a debugger or a heap profiler
};

bool setting(Settings& s, const std::string& name, const std::string& value) {
    char* end = nullptr;
    auto number = [&] { return std::strtoll(value.c_str(), &end, 10); };
    if (name == "seed") s.run.seed = std::strtoull(value.c_str(), &end, 10);
    else if (name == "events") s.run.events = long(number());
    else if (name == "seconds") s.run.seconds = std::strtod(value.c_str(), &end);
    else if (name == "epoch") s.run.epochEvents = int(number());
    else if (name == "step-ms") s.stepMs = int(number());
    else if (name == "heap-limit") s.run.heapLimit = long(number());
    else if (name == "supervise") s.supervise = number() != 0;
    else if (name == "replay-out") return !(s.replayOut = value).empty();
    else if (name == "replay") return !(s.replay = value).empty();
    else if (name == "kind") {
        s.run.kinds = value == "cells" ? 1 : value == "raster" ? 2 : value == "both" ? 3 : 0;
        return s.run.kinds != 0;
    } else
        return false;
    return end && *end == 0 && !value.empty();
}

bool readSettings(Settings& s, int argc, char** argv) {
    static const char* const kEnv[][2] = {{"VX_SOAK_SEED", "seed"},       {"VX_SOAK_EVENTS", "events"},
                                          {"VX_SOAK_SECONDS", "seconds"}, {"VX_SOAK_EPOCH", "epoch"},
                                          {"VX_SOAK_KIND", "kind"},       {"VX_SOAK_STEP_MS", "step-ms"},
                                          {"VX_SOAK_REPLAY_OUT", "replay-out"}};
    bool seeded = false;
    for (const auto& e : kEnv)
        if (const char* v = std::getenv(e[0])) {
            if (!setting(s, e[1], v)) return false;
            seeded = seeded || std::strcmp(e[1], "seed") == 0;
        }
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("--", 0) != 0 || i + 1 >= argc || !setting(s, a.substr(2), argv[i + 1])) return false;
        seeded = seeded || a == "--seed";
        ++i;
    }
    if (!seeded) s.run.seed = std::random_device{}() | (std::uint64_t(std::random_device{}()) << 32);
    return s.run.epochEvents > 0 && s.stepMs > 0;
}

std::vector<soak::Event> readReplay(const std::string& path, bool& ok) {
    std::vector<soak::Event> events;
    std::ifstream in(path);
    ok = bool(in);
    std::string line;
    while (std::getline(in, line))
        if (auto e = soak::parse(line)) events.push_back(*e);
    return events;
}

std::string describe(int status) {
    char buf[128];
    if (WIFSIGNALED(status)) {
        std::snprintf(buf, sizeof buf, "a crash (signal %d, %s)", WTERMSIG(status), strsignal(WTERMSIG(status)));
    } else {
        int code = WEXITSTATUS(status);
        const char* what = code == soak::kInvariant    ? "a broken promise of the window system"
                           : code == soak::kCannotEnd  ? "a program that could not be ended"
                           : code == soak::kHeapGrowth ? "heap growth"
                           : code == soak::kBadSetting ? "a desktop that did not open"
                                                       : "an exit with an error (a sanitizer report?)";
        std::snprintf(buf, sizeof buf, "%s (exit status %d)", what, code);
    }
    return buf;
}

// The child runs the program; this side keeps the events of the current epoch and watches
// that every step ends within the bound.
int supervise(const Settings& s, const std::vector<soak::Event>* replay, const char* self) {
    if (!s.supervise) {
        int sink = ::open("/dev/null", O_WRONLY);
        return replay ? soak::runReplay(*replay, sink) : soak::runRandom(s.run, sink);
    }
    int fds[2];
    if (::pipe(fds) != 0) return 2;
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        ::close(fds[0]);
        int rc = replay ? soak::runReplay(*replay, fds[1]) : soak::runRandom(s.run, fds[1]);
        ::close(fds[1]);
        std::exit(rc);  // not _exit: the leak checker reports at exit
    }
    ::close(fds[1]);
    std::vector<std::string> epoch;
    std::string partial, epochHeader;
    long events = 0;
    bool hung = false;
    char buf[65536];
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        int ready = ::poll(&p, 1, s.stepMs);
        if (ready == 0) {
            hung = true;
            ::kill(pid, SIGKILL);
            break;
        }
        if (ready < 0) continue;
        ssize_t got = ::read(fds[0], buf, sizeof buf);
        if (got <= 0) break;
        partial.append(buf, std::size_t(got));
        std::size_t start = 0, nl;
        while ((nl = partial.find('\n', start)) != std::string::npos) {
            std::string line = partial.substr(start, nl - start);
            start = nl + 1;
            if (line.rfind("epoch ", 0) == 0) {
                epoch.clear();
                epochHeader = line;
            } else if (line[0] != '#') {
                ++events;
            }
            epoch.push_back(std::move(line));
        }
        partial.erase(0, start);
    }
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!hung && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        std::fprintf(stderr, "soak: passed, %ld events\n", events);
        return 0;
    }
    char bound[64];
    std::snprintf(bound, sizeof bound, "a hang (a step took over %d ms)", s.stepMs);
    std::string why = hung ? bound : describe(status);
    if (replay) {
        std::fprintf(stderr, "soak: FAILED: %s after %ld events of the replay, in %s\n", why.c_str(), events,
                     epochHeader.c_str());
        return 1;
    }
    std::fprintf(stderr, "soak: FAILED: %s after %ld events; seed %llu, %s\n", why.c_str(), events,
                 (unsigned long long)s.run.seed, epochHeader.c_str());
    std::ofstream out(s.replayOut);
    out << "# " << why << "; seed " << s.run.seed << "\n";
    for (const std::string& line : epoch) out << line << "\n";
    if (!out.flush()) {
        std::fprintf(stderr, "soak: cannot write %s\n", s.replayOut.c_str());
    } else {
        std::fprintf(stderr, "soak: the %zu events of the failed epoch are in %s; play them back with:\n",
                     epoch.size(), s.replayOut.c_str());
        std::fprintf(stderr, "  %s --replay %s\n", self, s.replayOut.c_str());
    }
    return 1;
}

}  // namespace

// In a sanitizer build every report ends the run, so that the supervisor sees it fail.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
extern "C" const char* __asan_default_options() { return "detect_leaks=1"; }

int main(int argc, char** argv) {
    Settings s;
    if (!readSettings(s, argc, argv)) {
        std::fprintf(stderr,
                     "usage: %s [--seed N] [--events N | --seconds S] [--epoch N] [--kind cells|raster|both]\n"
                     "          [--step-ms N] [--heap-limit BYTES] [--replay-out FILE]\n"
                     "       %s --replay FILE\n",
                     argv[0], argv[0]);
        return 2;
    }
    ::signal(SIGPIPE, SIG_IGN);
    if (!s.replay.empty()) {
        bool ok = false;
        std::vector<soak::Event> events = readReplay(s.replay, ok);
        if (!ok) {
            std::fprintf(stderr, "soak: cannot read %s\n", s.replay.c_str());
            return 2;
        }
        std::fprintf(stderr, "soak: playing %zu events of %s\n", events.size(), s.replay.c_str());
        return supervise(s, &events, argv[0]);
    }
    std::fprintf(stderr, "soak: seed %llu, %s\n", (unsigned long long)s.run.seed,
                 s.run.events > 0 ? (std::to_string(s.run.events) + " events").c_str()
                                  : (std::to_string(s.run.seconds) + " seconds").c_str());
    return supervise(s, nullptr, argv[0]);
}
