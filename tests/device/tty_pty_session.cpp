/*
 * Runs a callback in a child process on a new pseudo-terminal and lets the parent act as the
 * terminal emulator. Bytes from the child are read from the master, kept raw in output_ and fed to
 * libvterm, whose screen then answers the cell, text and colour queries. A separate pipe carries
 * newline-ended reports, so they never mix with terminal output. Nothing is read in the
 * background: the screen and the reports advance only while a pumping call runs.
 */
#include "tty_pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "cell_surface.h"

namespace vx::test {

namespace {

using Clock = std::chrono::steady_clock;

int msLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : int(left);
}

// Loops because write may accept only part of the data; an error ends it silently and drops the
// rest.
void writeAll(int fd, std::string_view s) {
    while (!s.empty()) {
        ssize_t n = ::write(fd, s.data(), s.size());
        if (n <= 0) return;
        s.remove_prefix(std::size_t(n));
    }
}

// Carries libvterm's replies to terminal queries back to the child as if typed. The user pointer
// is the address of master_, so the session must stay where it was constructed.
void answerTerminal(const char* bytes, size_t len, void* user) {
    writeAll(*static_cast<int*>(user), {bytes, len});
}

}  // namespace

// The newline is the delimiter nextReport splits on, so a line containing one arrives as two
// reports.
void report(int fd, std::string_view line) {
    std::string s(line);
    s += '\n';
    writeAll(fd, s);
}

PtySession::PtySession(Size size, const std::function<int(int)>& child) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(size.w);
    ws.ws_row = static_cast<unsigned short>(size.h);
    std::fflush(nullptr);  // or the child would write out the parent's buffered output
    pid_ = ::forkpty(&master_, nullptr, nullptr, &ws);
    if (pid_ == 0) {
        ::close(pipeFds[0]);
        int status = child(pipeFds[1]);
        ::_exit(status);
    }
    ::close(pipeFds[1]);
    reports_ = pipeFds[0];
    if (pid_ < 0) return;
    // Held open so that the modes and the last output outlive the child.
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    vterm_ = vterm_new(size.h, size.w);
    vterm_set_utf8(vterm_, 1);
    vterm_output_set_callback(vterm_, answerTerminal, &master_);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

PtySession::~PtySession() {
    if (pid_ > 0 && !exited_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (vterm_) vterm_free(vterm_);
    for (int fd : {master_, slave_, reports_})
        if (fd >= 0) ::close(fd);
}

void PtySession::send(std::string_view bytes) { writeAll(master_, bytes); }

void PtySession::resize(Size size) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(size.w);
    ws.ws_row = static_cast<unsigned short>(size.h);
    ::ioctl(master_, TIOCSWINSZ, &ws);
    vterm_set_size(vterm_, size.h, size.w);
}

bool PtySession::pumpOnce(int timeoutMs) {
    pollfd fds[2] = {{master_, POLLIN, 0}, {reports_, POLLIN, 0}};
    if (::poll(fds, 2, timeoutMs) <= 0) return false;
    char buffer[4096];
    bool got = false;
    if (fds[0].revents & POLLIN) {
        ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n > 0) {
            output_.append(buffer, std::size_t(n));
            vterm_input_write(vterm_, buffer, std::size_t(n));
            got = true;
        }
    }
    // A hangup is also read, since the last reports can still be in the pipe after the child has
    // closed its end.
    if (fds[1].revents & (POLLIN | POLLHUP)) {
        ssize_t n = ::read(reports_, buffer, sizeof buffer);
        if (n > 0) {
            pendingReports_.append(buffer, std::size_t(n));
            got = true;
        }
    }
    return got;
}

// The condition is tested before the clock, so one that already holds succeeds even with a zero
// timeout. Waits are cut to 50 ms because a condition such as the child's exit need not wake poll.
bool PtySession::pumpUntil(const std::function<bool()>& done, int timeoutMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (Clock::now() >= deadline) return false;
        if (!pumpOnce(std::min(msLeft(deadline), 50)))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));  // a closed pipe polls ready
    }
    return true;
}

std::string PtySession::nextReport(int timeoutMs) {
    if (!pumpUntil([&] { return pendingReports_.find('\n') != std::string::npos; }, timeoutMs)) return "";
    std::size_t end = pendingReports_.find('\n');
    std::string line = pendingReports_.substr(0, end);
    // Later reports stay queued: "a\nb\n" returns "a" and leaves "b\n".
    pendingReports_.erase(0, end + 1);
    return line;
}

int PtySession::waitExit(int timeoutMs) {
    bool ended = pumpUntil(
        [&] {
            // The child can be reaped only once; exited_ prevents a second wait and keeps the
            // destructor from signalling a pid that may have been reused.
            if (!exited_ && ::waitpid(pid_, &status_, WNOHANG) == pid_) exited_ = true;
            return exited_;
        },
        timeoutMs);
    // What the child wrote last may still sit in the pty.
    while (pumpOnce(50)) {
    }
    // This is the raw wait status, to be decoded with WIFEXITED and WEXITSTATUS: on Linux, exit
    // code 3 comes back as 768.
    return ended ? status_ : -1;
}

std::string PtySession::rowText(int row) const {
    int rows = 0, cols = 0;
    vterm_get_size(vterm_, &rows, &cols);
    std::string text;
    for (int x = 0; x < cols; ++x) {
        VTermScreenCell c = cell(x, row);
        // Blank cells become spaces, so trailing blanks are kept; combining characters after the
        // first code point are left out.
        appendUtf8(text, c.chars[0] ? char32_t(c.chars[0]) : U' ');
    }
    return text;
}

VTermScreenCell PtySession::cell(int x, int y) const {
    VTermScreenCell c{};
    vterm_screen_get_cell(screen_, VTermPos{y, x}, &c);
    return c;
}

// Palette index 4 gives "i4", and RGB 255, 128, 0 gives "#FF8000".
std::string PtySession::colourName(VTermColor colour) const {
    char name[16];
    if (VTERM_COLOR_IS_INDEXED(&colour))
        std::snprintf(name, sizeof name, "i%d", colour.indexed.idx);
    else
        std::snprintf(name, sizeof name, "#%02X%02X%02X", colour.rgb.red, colour.rgb.green, colour.rgb.blue);
    return name;
}

termios PtySession::modes() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
}

}  // namespace vx::test
