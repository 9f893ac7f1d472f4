/*
 * Counts the bytes a terminal receives from the program and from less by running each in a child
 * process on a pseudo-terminal and reading the master side. The program's child takes one-letter
 * commands from one pipe and answers on another, so a step's output is read up to the answer and
 * then until the terminal falls quiet; less gives no answer, so silence alone ends its steps. Line
 * steps are reduced to mean, deviation and range, and the figures are printed for each terminal
 * type.
 */
#include "tty_bytes.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "line_sweep.h"
#include "program_session.h"

namespace bench {

namespace {

// How long the terminal must be silent before the first draw, or a step given no wait of its own,
// counts as finished.
constexpr int kQuietMs = 150;
// The program says when a step is written, so only what the kernel still holds is waited for.
constexpr int kStepQuietMs = 20;
// less says nothing: a step is over when it has been quiet this long. Late bytes fall to the
// next step, which moves the spread but not the mean.
constexpr int kLessQuietMs = 60;

// Both fields start at -1 so that finish() can tell a process or terminal that was not obtained
// and leave it alone.
struct Child {
    pid_t pid = -1;
    int master = -1;
};

// Counts what the terminal receives until it has been quiet for `quietMs`.
long drain(int master, int quietMs) {
    // The wait starts anew after each read, so quietMs does not bound the total time. A failed
    // read ends the count as silence does, and the bytes so far are kept.
    long total = 0;
    char buf[4096];
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, quietMs) <= 0) return total;
        ssize_t n = ::read(master, buf, sizeof buf);
        if (n <= 0) return total;
        total += n;
    }
}

constexpr unsigned short kColumns = 80;
constexpr unsigned short kRows = 25;

winsize terminalSize(unsigned short rows) {
    winsize ws{};
    ws.ws_col = kColumns;
    ws.ws_row = rows;
    return ws;
}

// Forks `child` onto a new 80x25 terminal. It runs in a copy of this process, so the caller does
// not see what it changes in memory. A negative pid in the result means the fork failed.
Child spawnOnPty(const char* type, const std::function<void()>& child) {
    winsize ws = terminalSize(kRows);
    Child c;
    c.pid = ::forkpty(&c.master, nullptr, nullptr, &ws);
    if (c.pid == 0) {
        ::setenv("TERM", type, 1);
        ::unsetenv("COLORTERM");
        child();
        // _Exit leaves out the stdio buffers copied by the fork; a normal exit could print the
        // parent's pending output a second time.
        std::_Exit(0);
    }
    return c;
}

// SIGKILL makes sure that waitpid() returns, even for a child that has stopped answering.
void finish(Child& c) {
    if (c.pid > 0) {
        ::kill(c.pid, SIGKILL);
        drain(c.master, 10);
        ::waitpid(c.pid, nullptr, 0);
    }
    if (c.master >= 0) ::close(c.master);
}

// The child side: the program's window on the terminal device, doing one thing per command.
void programChild(int commands, int acks) {
    ::setenv("PM_DISPLAY", "tty", 1);
    ProgramSession session;
    // The parent waits for this byte before it sends a command: 'r' lets the measurement start,
    // 'e' ends it.
    char ack = session.opened() ? 'r' : 'e';
    if (::write(acks, &ack, 1) != 1 || !session.opened()) return;
    LineSweep sweep;
    char c;
    // The loop also ends when the parent closes its end of the pipe, as read then returns 0.
    while (::read(commands, &c, 1) == 1) {
        // The direction is decided here, so the parent sends the same 'l' for each line step and
        // need not know where the sweep is.
        if (c == 'l') session.key(sweep.nextDown() ? vx::Key::Down : vx::Key::Up);
        if (c == 'p') session.key(vx::Key::PageDown);
        if (c == 'P') session.key(vx::Key::PageUp);
        if (c == 'f') session.repaintClient();
        if (c == 'r') {
            // The pump alone reads no input: the resize waits among the terminal's events.
            vx::InputEvent e;
            while (session.desktop().presenter().nextEvent(e, 100)) session.desktop().handleEvent(e);
            session.pump();
        }
        // A quit gets no answer, so the parent has to write 'q' directly and not through step(),
        // which would wait for one.
        if (c == 'q') return;
        if (::write(acks, &c, 1) != 1) return;
    }
}

// Sends one command and counts what the terminal gets for it.
long step(const Child& c, int commands, int acks, char command, int quietMs = kQuietMs) {
    if (::write(commands, &command, 1) != 1) return -1;
    long total = 0;
    char buf[4096];
    for (;;) {
        // Both are watched together because the terminal holds a limited amount: a child blocked
        // on writing its output would not get as far as its answer. Silence on both for 5 seconds
        // gives -1, which callers can tell from a step that wrote 0 bytes.
        pollfd p[2] = {{c.master, POLLIN, 0}, {acks, POLLIN, 0}};
        if (::poll(p, 2, 5000) <= 0) return -1;
        if (p[0].revents & POLLIN) {
            ssize_t n = ::read(c.master, buf, sizeof buf);
            if (n > 0) total += n;
        }
        if (p[1].revents & POLLIN) {
            char ack;
            if (::read(acks, &ack, 1) != 1) return -1;
            return total + drain(c.master, quietMs);
        }
    }
}

// The deviation is that of the whole set, dividing by the count and not by one less: steps of 10,
// 20 and 30 bytes give a mean of 20 and sqrt(200 / 3), about 8.2. An empty list comes back with
// measured false.
StepBytes summarise(const std::vector<long>& steps) {
    StepBytes out;
    if (steps.empty()) return out;
    double sum = 0;
    // Starting from a real step matters: from the initial 0, least could not rise to the smallest
    // count.
    out.least = out.most = steps[0];
    for (long n : steps) {
        sum += double(n);
        out.least = std::min(out.least, n);
        out.most = std::max(out.most, n);
    }
    out.mean = sum / double(steps.size());
    double squares = 0;
    for (long n : steps) squares += (double(n) - out.mean) * (double(n) - out.mean);
    out.deviation = std::sqrt(squares / double(steps.size()));
    out.measured = true;
    return out;
}

}  // namespace

TerminalBytes measureProgramTerminal(const char* type) {
    TerminalBytes out;
    int toChild[2], fromChild[2];
    if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
        out.error = "no pipes";
        return out;
    }
    // The fork copies all four pipe ends, and both sides close the two they do not use; a command
    // write end left open in the child would keep its own read from seeing the end.
    Child c = spawnOnPty(type, [&] {
        ::close(toChild[1]);
        ::close(fromChild[0]);
        programChild(toChild[0], fromChild[1]);
    });
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (c.pid < 0) {
        out.error = "no pseudo-terminal";
        return out;
    }
    // The first draw ends when the child says it is ready and the terminal falls quiet.
    long first = 0;
    char ready = 0;
    char buf[4096];
    for (;;) {
        pollfd p[2] = {{c.master, POLLIN, 0}, {fromChild[0], POLLIN, 0}};
        // Ten seconds without output or answer leave `ready` at 0, which is then reported like the
        // child's 'e'.
        if (::poll(p, 2, 10000) <= 0) break;
        if (p[0].revents & POLLIN) {
            ssize_t n = ::read(c.master, buf, sizeof buf);
            if (n > 0) first += n;
        }
        if ((p[1].revents & POLLIN) && ::read(fromChild[0], &ready, 1) == 1) break;
    }
    if (ready != 'r') {
        out.error = "the terminal device did not open";
    } else {
        out.firstDraw = first + drain(c.master, kQuietMs);
        out.pageStep = step(c, toChild[1], fromChild[0], 'p');
        // Page Up takes back the page step before the line sweep begins. Its bytes are not
        // reported, but if it fails no line step is tried.
        bool back = step(c, toChild[1], fromChild[0], 'P') >= 0;
        std::vector<long> lines;
        for (int i = 0; back && i < kSweepSteps; ++i) {
            long n = step(c, toChild[1], fromChild[0], 'l', kStepQuietMs);
            if (n < 0) break;
            lines.push_back(n);
        }
        // A sweep cut short is not averaged: lineSteps stays unmeasured, and with it the whole
        // result.
        if (lines.size() == std::size_t(kSweepSteps)) out.lineSteps = summarise(lines);
        out.unchangedRepaint = step(c, toChild[1], fromChild[0], 'f');
        winsize smaller = terminalSize(kRows - 1), full = terminalSize(kRows);
        // Setting the size on the master signals the child. Going to 24 rows and back makes two
        // real changes, and the count is taken from the second, so it is for the full 25 rows.
        bool resized = ::ioctl(c.master, TIOCSWINSZ, &smaller) == 0 && step(c, toChild[1], fromChild[0], 'r') >= 0 &&
                       ::ioctl(c.master, TIOCSWINSZ, &full) == 0;
        out.redrawAfterResize = resized ? step(c, toChild[1], fromChild[0], 'r') : -1;
        out.measured = out.lineSteps.measured && out.pageStep >= 0 && out.unchangedRepaint >= 0 &&
                       out.redrawAfterResize >= 0;
        if (!out.measured) out.error = "the program stopped answering";
        char quit = 'q';
        (void)::write(toChild[1], &quit, 1);
    }
    ::close(toChild[1]);
    ::close(fromChild[0]);
    finish(c);
    return out;
}

StepBytes measureLessLines(const char* type) {
    char path[] = "/tmp/vx-less-XXXXXX";
    int fd = ::mkstemp(path);
    if (fd < 0) return {};
    // As wide as a row of the table in an 80-column terminal: inside the frame's sides and
    // beside the scroll bar.
    constexpr std::size_t kRowWidth = kColumns - 3;
    std::string text;
    for (int i = 1; i <= 200; ++i) {
        std::string line = "line " + std::to_string(i) + ": the quick brown fox jumps over the lazy dog";
        while (line.size() < kRowWidth) line += line.size() % 9 ? 'a' + char(line.size() % 26) : ' ';
        text += line.substr(0, kRowWidth) + "\n";
    }
    bool written = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    StepBytes out;
    if (written) {
        // With LESS unset, options the user keeps there cannot change what is counted.
        Child c = spawnOnPty(type, [&] {
            ::unsetenv("LESS");
            ::execlp("less", "less", path, static_cast<char*>(nullptr));
        });
        // If less cannot be started the child exits without output, drain() returns 0 and the
        // result stays unmeasured.
        if (c.pid > 0 && drain(c.master, 500) > 0) {
            std::vector<long> steps;
            for (int i = 0; i < kSweepSteps; ++i) {
                const char* key = i < kSweepSteps / 2 ? "j" : "k";
                if (::write(c.master, key, 1) != 1) break;
                steps.push_back(drain(c.master, kLessQuietMs));
            }
            if (steps.size() == std::size_t(kSweepSteps)) out = summarise(steps);
            (void)::write(c.master, "q", 1);
        }
        finish(c);
    }
    ::unlink(path);
    return out;
}

void printTerminalBytes() {
    auto row = [](const char* what, long bytes) { std::printf("  %-64s %6ld\n", what, bytes); };
    auto steps = [](const char* what, const StepBytes& b) {
        std::printf("  %-52s %6.1f  sd %5.1f, %ld to %ld\n", what, b.mean, b.deviation, b.least, b.most);
    };
    for (const char* type : kMeasuredTerminals) {
        std::printf("\nBytes written to an 80x25 %s terminal (line steps: the mean of %d, Down to\n"
                    "the end of the table, then Up to its start, and again; sd is their standard deviation):\n",
                    type, kSweepSteps);
        TerminalBytes t = measureProgramTerminal(type);
        if (t.measured) {
            row("vexolan, first draw: terminal set-up and the whole screen", t.firstDraw);
            row("vexolan, whole screen redrawn after a resize (80x24 to 80x25)", t.redrawAfterResize);
            row("vexolan, page step (Page Down): every table row new", t.pageStep);
            steps("vexolan, line step: the table scrolls by one row", t.lineSteps);
            row("vexolan, client painted again unchanged: no cell differs", t.unchangedRepaint);
        } else {
            std::printf("  vexolan: not measured (%s)\n", t.error.c_str());
        }
        StepBytes less = measureLessLines(type);
        if (less.measured)
            steps("less, line step (j, k): a row as wide scrolls in", less);
        else
            std::printf("  less: not measured\n");
        // A measured figure may still be 0 bytes, so both ratios check their divisor.
        if (t.measured && t.redrawAfterResize > 0)
            std::printf("  %-64s %6.3f\n", "vexolan line step / whole screen redrawn",
                        t.lineSteps.mean / double(t.redrawAfterResize));
        if (t.measured && less.measured && less.mean > 0)
            std::printf("  %-64s %6.2f\n", (std::string("vexolan line step / less line step, ") + type).c_str(),
                        t.lineSteps.mean / less.mean);
    }
}

}  // namespace bench
