#pragma once
// The one nested message loop of the window system. Dialogs, message boxes, menus and frame
// moving and sizing all run on it, nested to any depth, so that a session end or a shutdown
// request that arrives inside any of them is handled by one rule.
#include <functional>

#include "desktop.h"

namespace vx {

// What a modal loop does with a message it has taken.
enum class ModalVerdict {
    Deliver,  // to the window it is for
    Swallow,  // dropped: the loop keeps it from the windows it has put out of reach
    Track,    // to the loop's own handling (a menu's keys, a frame following the mouse)
};

// What differs between the kinds of modal loop.
class ModalClient {
public:
    virtual ~ModalClient() = default;
    // The loop has done its job; asked before every wait.
    virtual bool finished() = 0;
    virtual ModalVerdict sort(const QMSG&) { return ModalVerdict::Deliver; }
    virtual void track(const QMSG&) {}
    // A shutdown request (WM_QUIT, mp2 FALSE) ends a loop that gives way to it (a menu, a frame
    // being moved); one that does not (a dialog) holds it until it is done.
    virtual bool givesWayToShutdown() const { return false; }
};

// The rules, the same for every kind:
//  - a session end (WM_QUIT, mp2 TRUE) ends the loop at once; every wait outside it gets the
//    same WM_QUIT again, so each enclosing loop unwinds in turn and the program's own loop
//    receives the exit status;
//  - a shutdown request ends the loop or is held by it, as its client says; either way it is
//    queued again when the loop is over, unless one is queued already or the session has ended,
//    so that the loop that owns it sees it exactly once.
class ModalLoop {
public:
    ModalLoop(Desktop& d, ModalClient& client);
    ~ModalLoop();
    ModalLoop(const ModalLoop&) = delete;
    ModalLoop& operator=(const ModalLoop&) = delete;

    // Waits for the next message and disposes of it; false once the loop is over. A host that
    // must be yielded to between messages runs the loop by calling this once per turn.
    bool step();
    void run() {
        while (step()) {
        }
    }

private:
    Desktop& d_;
    ModalClient& client_;
    bool over_ = false;
    bool quitHeld_ = false;
    QMSG quit_{};
};

// A loop that delivers every message until `done` holds: dialogs and message boxes.
void runModalUntil(Desktop& d, const std::function<bool()>& done);

}  // namespace vx
