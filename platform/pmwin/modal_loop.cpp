/*
 * Takes messages one at a time from the Desktop queue and lets the client decide whether a message
 * is sent on, tracked or dropped, until the client is finished or a WM_QUIT ends the loop.
 */
#include "modal_loop.h"

namespace vx {

ModalLoop::ModalLoop(Desktop& d, ModalClient& client) : d_(d), client_(client) {}

ModalLoop::~ModalLoop() {
    // With the session ended, nextMessage makes up its own WM_QUIT, so nothing has to be handed
    // on.
    if (!quitHeld_ || d_.sessionEnded() || d_.quitQueued()) return;
    d_.post(0, WM_QUIT, quit_.mp1, quit_.mp2);
}

bool ModalLoop::step() {
    if (over_ || d_.sessionEnded() || client_.finished()) {
        over_ = true;
        return false;
    }
    QMSG m{};
    if (!d_.nextMessage(m, true, true)) {
        over_ = true;
        return false;
    }
    if (m.msg == WM_QUIT) {
        quitHeld_ = true;
        quit_ = m;
        if (SHORT1FROMMP(m.mp2) || client_.givesWayToShutdown()) over_ = true;
        return !over_;
    }
    switch (client_.sort(m)) {
        case ModalVerdict::Deliver:
            d_.send(m.hwnd, m.msg, m.mp1, m.mp2);
            break;
        case ModalVerdict::Track:
            client_.track(m);
            break;
        case ModalVerdict::Swallow:
            break;
    }
    return true;
}

namespace {

class UntilDone final : public ModalClient {
public:
    explicit UntilDone(const std::function<bool()>& done) : done_(done) {}
    bool finished() override { return done_(); }

private:
    const std::function<bool()>& done_;
};

}  // namespace

void runModalUntil(Desktop& d, const std::function<bool()>& done) {
    UntilDone client(done);
    // The temporary loop dies at the end of this statement, so a held WM_QUIT is dealt with before
    // the caller goes on.
    ModalLoop(d, client).run();
}

}  // namespace vx
