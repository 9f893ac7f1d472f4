#include "sdl_end_requests.h"

#include <cerrno>
#include <csignal>

namespace vx {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT};

// Process-wide on purpose: a signal handler can reach nothing else. Written before the
// handler is installed and only read by it, apart from the count.
struct EndRequestState {
    struct sigaction sdl[2]{};
    volatile std::sig_atomic_t requests = 0;
};

EndRequestState state;

int slotOf(int sig) { return sig == SIGTERM ? 0 : 1; }

void install(int sig, void (*handler)(int)) {
    struct sigaction sa{};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    for (int s : kSignals) sigaddset(&sa.sa_mask, s);
    ::sigaction(sig, &sa, nullptr);
}

void onEndRequest(int sig) {
    int savedErrno = errno;
    if (state.requests > 0) {
        // Nothing of a window session needs putting back: the signal's default action ends it.
        std::signal(sig, SIG_DFL);
        ::raise(sig);
        errno = savedErrno;
        return;
    }
    state.requests = 1;
    // SDL's handler queues the quit event and puts itself back in place; this one goes
    // back in front of it.
    state.sdl[slotOf(sig)].sa_handler(sig);
    install(sig, onEndRequest);
    errno = savedErrno;
}

bool isHandler(const struct sigaction& a) {
    return !(a.sa_flags & SA_SIGINFO) && a.sa_handler != SIG_DFL && a.sa_handler != SIG_IGN;
}

}  // namespace

SdlEndRequests::SdlEndRequests() {
    state.requests = 0;
    for (int sig : kSignals) {
        int i = slotOf(sig);
        if (::sigaction(sig, nullptr, &state.sdl[i]) != 0 || !isHandler(state.sdl[i])) continue;
        install(sig, onEndRequest);
        replaced_[i] = true;
    }
}

SdlEndRequests::~SdlEndRequests() {
    for (int sig : kSignals)
        if (replaced_[slotOf(sig)]) ::sigaction(sig, &state.sdl[slotOf(sig)], nullptr);
}

}  // namespace vx
