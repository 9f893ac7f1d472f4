/*
 * Runs the given program under callgrind on a pseudo-terminal and works out the instructions per
 * step from two runs, one with no counted steps and one with kCountedSteps; start-up, warm-up and
 * teardown are in both and cancel out. The parent plays the terminal: it writes a key, reads the
 * screen output, and waits on a pipe for the letter that names the next key's direction. Both
 * sides must agree on the number of steps, after which the child sends its allocation count and
 * ends.
 */
#include "tty_instructions.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "alloc_counter.h"
#include "client.h"
#include "line_sweep.h"
#include "program_session.h"
#include "shell.h"

namespace bench {

namespace {

constexpr int kWarmUpSteps = 4;
constexpr int kCountedSteps = kSweepSteps;

const char* stepKey(const std::string& what, bool down) {
    if (what == "page") return down ? "\033[6~" : "\033[5~";
    return down ? "\033[B" : "\033[A";
}

// Reads what the terminal gets until the child says something on `ack`; 0 on silence.
char awaitAck(int master, int ack) {
    char buf[4096];
    for (;;) {
        pollfd p[2] = {{master, POLLIN, 0}, {ack, POLLIN, 0}};
        if (::poll(p, 2, 60000) <= 0) return 0;
        if (p[0].revents & POLLIN) (void)::read(master, buf, sizeof buf);
        // A child that has ended leaves a hang-up without data on the pipe; read then returns 0,
        // and so does this function, without waiting out the minute.
        if (p[1].revents & (POLLIN | POLLHUP)) {
            char c = 0;
            return ::read(ack, &c, 1) == 1 ? c : 0;
        }
    }
}

// Reads the child's count of allocations from `ack`, reading the terminal meanwhile.
bool readCount(int master, int ack, unsigned long& count) {
    char buf[4096];
    std::size_t got = 0;
    while (got < sizeof count) {
        pollfd p[2] = {{master, POLLIN, 0}, {ack, POLLIN, 0}};
        if (::poll(p, 2, 60000) <= 0) return false;
        if (p[0].revents & POLLIN) (void)::read(master, buf, sizeof buf);
        if (p[1].revents & (POLLIN | POLLHUP)) {
            // The count comes as the raw bytes of an unsigned long and may arrive in parts: with 3
            // of 8 bytes read, the next read asks for 5 at offset 3.
            ssize_t n = ::read(ack, reinterpret_cast<char*>(&count) + got, sizeof count - got);
            if (n <= 0) return false;
            got += std::size_t(n);
        }
    }
    return true;
}

// The instructions callgrind counts for one run of the child with `steps` counted steps.
double runUnderCallgrind(const std::string& self, const char* type, const std::string& what, int steps,
                         unsigned long& allocations) {
    int acks[2];
    if (::pipe(acks) != 0) return 0;
    // Named before the fork, so that parent and child use the same pid in the path.
    std::string log = "/tmp/vx-tty-steps-" + std::to_string(::getpid()) + ".log";
    winsize ws{};
    ws.ws_col = 80;
    ws.ws_row = 25;
    int master = -1;
    pid_t pid = ::forkpty(&master, nullptr, nullptr, &ws);
    if (pid == 0) {
        ::close(acks[0]);
        ::setenv("TERM", type, 1);
        ::unsetenv("COLORTERM");
        // The write end of the pipe stays open across exec, so its number is still valid in the
        // program valgrind runs.
        std::string logArg = "--log-file=" + log, whatArg = "--terminal-steps=" + what,
                    stepsArg = "--steps=" + std::to_string(steps), ackArg = "--ack-fd=" + std::to_string(acks[1]);
        ::execlp("valgrind", "valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null", logArg.c_str(),
                 self.c_str(), whatArg.c_str(), stepsArg.c_str(), ackArg.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(acks[1]);
    bool ok = pid > 0 && awaitAck(master, acks[0]) == 'r';
    // The first key goes down; from then on the child's answer decides.
    bool down = true;
    for (int i = 0; ok && i < kWarmUpSteps + steps; ++i) {
        const char* key = stepKey(what, down);
        char next = ::write(master, key, std::char_traits<char>::length(key)) > 0 ? awaitAck(master, acks[0]) : 0;
        ok = next == 'D' || next == 'U';
        down = next == 'D';
    }
    ok = ok && readCount(master, acks[0], allocations);
    int status = -1;
    if (pid > 0) {
        // The child ends by itself; its last output must be read for it to get there.
        char buf[4096];
        while (::waitpid(pid, &status, WNOHANG) == 0) {
            pollfd p{master, POLLIN, 0};
            // A failed read means the other side of the terminal is closed, so there is nothing
            // more to empty and a blocking wait will do.
            if (::poll(&p, 1, 100) > 0 && ::read(master, buf, sizeof buf) <= 0) {
                ::waitpid(pid, &status, 0);
                break;
            }
        }
    }
    ::close(acks[0]);
    if (master >= 0) ::close(master);
    double collected = 0;
    std::ifstream in(log);
    std::string line;
    // In a log line "==7== Collected : 5000" the text is found at 6, and the number is read from 6
    // + 12 = 18, past the 12 characters searched for.
    while (std::getline(in, line))
        if (auto at = line.find("Collected : "); at != std::string::npos) collected = std::atof(line.c_str() + at + 12);
    std::remove(log.c_str());
    // A failed step or exit code turns the count into 0, which perStep() takes as not measured.
    return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? collected : 0;
}

double perStep(const std::string& self, const char* type, const std::string& what,
               double* allocationsPerStep = nullptr) {
    unsigned long none = 0, allocations = 0;
    double without = runUnderCallgrind(self, type, what, 0, none),
           with = runUnderCallgrind(self, type, what, kCountedSteps, allocations);
    // No difference is needed here, as the child starts counting allocations after the warm-up. A
    // failed run leaves the caller's value as it was.
    if (allocationsPerStep && with > 0) *allocationsPerStep = double(allocations) / kCountedSteps;
    // With 5,000,000 instructions in the run without steps and 6,000,000 in the other, the result
    // is 1,000,000 / kCountedSteps.
    return without > 0 && with > without ? (with - without) / kCountedSteps : 0;
}

}  // namespace

TerminalInstructions measureTerminalInstructions(const std::string& self, const char* type) {
    TerminalInstructions out;
    if (std::system("valgrind --version >/dev/null 2>&1") != 0) return out;
    out.lineStep = perStep(self, type, "line", &out.lineAllocations);
    out.pageStep = perStep(self, type, "page");
    return out;
}

int terminalStepsChild(const std::string& what, int steps, int ackFd) {
    ::setenv("PM_DISPLAY", "tty", 1);
    ProgramSession session;
    if (!session.opened()) return 1;
    LineSweep sweep;
    bool pageDown = true;
    char ready = 'r';
    if (::write(ackFd, &ready, 1) != 1) return 1;
    unsigned long allocationsBefore = 0;
    // `done` moves on key presses alone: other events are handled without an answer, as the parent
    // expects one letter per key.
    for (int done = 0; done < kWarmUpSteps + steps;) {
        if (done == kWarmUpSteps) allocationsBefore = vxtest::heapAllocations();
        vx::InputEvent e;
        if (!session.desktop().presenter().nextEvent(e, 60000)) return 1;
        session.desktop().handleEvent(e);
        if (e.type != vx::InputEvent::Type::KeyDown) continue;
        session.pump();
        // The first key was Down, so the answers for pages run 'U', 'D', 'U', 'D'.
        pageDown = !pageDown;
        char next = (what == "line" ? sweep.nextDown() : pageDown) ? 'D' : 'U';
        if (::write(ackFd, &next, 1) != 1) return 1;
        ++done;
    }
    // With no counted steps the loop ends before allocationsBefore is taken, so 0 is sent; the
    // parent reads a count in both runs.
    unsigned long allocations = steps > 0 ? vxtest::heapAllocations() - allocationsBefore : 0;
    return ::write(ackFd, &allocations, sizeof allocations) == sizeof allocations ? 0 : 1;
}

}  // namespace bench
