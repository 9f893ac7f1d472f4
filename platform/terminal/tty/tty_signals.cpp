#include "tty_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace vx {

namespace {

// Process-wide on purpose: a signal handler can reach nothing else. Everything here is
// set up before the handlers are installed and only read by them, apart from the flags.
struct SignalState {
    volatile std::sig_atomic_t armed = 0;
    int ttyFd = -1;
    termios saved{};
    std::array<char, 512> reset{};
    volatile std::sig_atomic_t resetLength = 0;
    int pipeRead = -1;
    int pipeWrite = -1;
    // Set while a request of that kind waits to be taken; a second one meanwhile means
    // the session does not answer, and the signal's default action follows. A request to
    // end stays set once taken: the session asks the user once, and a second request,
    // while it asks or after, is the answer.
    volatile std::sig_atomic_t closePending = 0;
    volatile std::sig_atomic_t hangupPending = 0;
    volatile std::sig_atomic_t resizePending = 0;
    bool guardExists = false;
    bool exitHookInstalled = false;
};

SignalState state;

// Room to run the crash handler when the stack itself overflowed.
alignas(16) char alternateStack[64 * 1024];

constexpr int kRequestSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGWINCH};
// Signals whose default action ends the process; handled only where nobody else did.
constexpr int kFatalSignals[] = {SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS,
                                 SIGXCPU, SIGXFSZ, SIGALRM, SIGUSR1, SIGUSR2, SIGVTALRM};

void writeAll(int fd, const char* p, std::size_t n) {
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return;
        p += w;
        n -= std::size_t(w);
    }
}

void dieByDefault(int sig) {
    TtySignalGuard::restoreNow();
    std::signal(sig, SIG_DFL);
    ::raise(sig);
}

void onFatal(int sig) {
    int savedErrno = errno;
    // SA_RESETHAND put the default action back; the raised signal is delivered as soon
    // as this handler returns, or at once when the fault repeats.
    TtySignalGuard::restoreNow();
    ::raise(sig);
    errno = savedErrno;
}

void notify(volatile std::sig_atomic_t& pending, char byte, int sig, bool escalate) {
    if (pending) {
        if (escalate) dieByDefault(sig);
        return;
    }
    pending = 1;
    writeAll(state.pipeWrite, &byte, 1);
}

void onRequest(int sig) {
    int savedErrno = errno;
    switch (sig) {
        case SIGTERM:
        case SIGINT: notify(state.closePending, 'c', sig, true); break;
        case SIGHUP: notify(state.hangupPending, 'h', sig, true); break;
        case SIGWINCH: notify(state.resizePending, 'r', sig, false); break;
        default: break;
    }
    errno = savedErrno;
}

void restoreAtExit() { TtySignalGuard::restoreNow(); }

template <typename Slot>
bool install(int sig, void (*handler)(int), int flags, bool onlyOverDefault, Slot& slot) {
    slot.signal = sig;
    slot.replaced = false;
    if (::sigaction(sig, nullptr, &slot.action) != 0) return false;
    if (onlyOverDefault && slot.action.sa_handler != SIG_DFL) return true;
    struct sigaction sa{};
    sa.sa_handler = handler;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    for (int s : kRequestSignals) sigaddset(&sa.sa_mask, s);
    if (::sigaction(sig, &sa, nullptr) != 0) return false;
    slot.replaced = true;
    return true;
}

}  // namespace

std::unique_ptr<TtySignalGuard> TtySignalGuard::arm(int fd, const termios& saved, std::string& error) {
    if (state.guardExists) {
        error = "tty: the terminal is in use by this process already";
        return nullptr;
    }
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = std::string("tty: cannot make a signal pipe: ") + std::strerror(errno);
        return nullptr;
    }
    state.pipeRead = fds[0];
    state.pipeWrite = fds[1];
    state.ttyFd = fd;
    state.saved = saved;
    state.resetLength = 0;
    state.closePending = 0;
    state.hangupPending = 0;
    state.resizePending = 0;
    state.guardExists = true;
    state.armed = 1;

    stack_t current{};
    if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
        stack_t alt{};
        alt.ss_sp = alternateStack;
        alt.ss_size = sizeof alternateStack;
        ::sigaltstack(&alt, nullptr);
    }
    auto guard = std::make_unique<TtySignalGuard>(Token{});
    static_assert(std::size(kRequestSignals) + std::size(kFatalSignals) == std::tuple_size_v<decltype(previous_)>);
    std::size_t n = 0;
    for (int sig : kRequestSignals) install(sig, onRequest, SA_RESTART, false, guard->previous_[n++]);
    for (int sig : kFatalSignals) install(sig, onFatal, SA_RESETHAND | SA_ONSTACK, true, guard->previous_[n++]);
    if (!state.exitHookInstalled) state.exitHookInstalled = std::atexit(restoreAtExit) == 0;
    return guard;
}

TtySignalGuard::~TtySignalGuard() {
    for (Previous& p : previous_)
        if (p.replaced) ::sigaction(p.signal, &p.action, nullptr);
    state.armed = 0;
    ::close(state.pipeRead);
    ::close(state.pipeWrite);
    state.pipeRead = state.pipeWrite = -1;
    state.guardExists = false;
}

void TtySignalGuard::setReset(std::string_view reset) {
    // A handler running meanwhile sees either no reset or the whole of it.
    state.resetLength = 0;
    std::size_t n = std::min(reset.size(), state.reset.size());
    std::memcpy(state.reset.data(), reset.data(), n);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    state.resetLength = std::sig_atomic_t(n);
}

int TtySignalGuard::wakeFd() const { return state.pipeRead; }

TtySignal TtySignalGuard::take() {
    char byte = 0;
    ssize_t n;
    do n = ::read(state.pipeRead, &byte, 1);
    while (n < 0 && errno == EINTR);
    if (n != 1) return TtySignal::None;
    switch (byte) {
        case 'c': return TtySignal::Close;
        case 'h': state.hangupPending = 0; return TtySignal::Hangup;
        case 'r': state.resizePending = 0; return TtySignal::Resize;
        default: return TtySignal::None;
    }
}

void TtySignalGuard::disarm() { state.armed = 0; }

void TtySignalGuard::restoreNow() {
    if (!state.armed) return;
    state.armed = 0;
    writeAll(state.ttyFd, state.reset.data(), std::size_t(state.resetLength));
    ::tcsetattr(state.ttyFd, TCSANOW, &state.saved);
}

}  // namespace vx
