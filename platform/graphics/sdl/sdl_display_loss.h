#pragma once
// What happens when the X server or the Wayland compositor goes away under the window (killed, or its ssh tunnel gone),
// or turns down one request. For a lost connection Xlib calls its I/O error handler, and for
// a refused request its error handler; the default ones both call exit(), and the exit
// handlers and destructors that follow (SDL's, the presenter's) run while Xlib is still in
// the middle of a call: they talk to the dead connection again and spin there, or crash.
// A refused request is not the end of the session: another client can bring one about at
// will (a drag message naming a window that has gone makes SDL answer that window), so ours
// says so in a line and carries on. A lost connection is: ours says so in one line and ends
// the process with _exit(1), which runs none of them; nothing of a window session needs
// putting back, and the connection is beyond use.
// On Wayland SDL has no handler to offer: when the connection fails it queues one quit
// event, as if the user had asked to close, and then polls the dead socket every few
// milliseconds. The presenter asks WaylandConnectionWatch about every event it takes.
#include <SDL_video.h>

namespace vx {

class WaylandConnectionWatch {
public:
    WaylandConnectionWatch() = default;
    // Watches the connection `window` is shown through, when that is Wayland's.
    explicit WaylandConnectionWatch(SDL_Window* window);
    // Whether the connection has failed for good: the compositor ended or dropped us.
    bool lost() const;

private:
    int (*getError_)(void* display) = nullptr;
    void* display_ = nullptr;
};

// Says in one line that the display named is gone, and ends the process with _exit(1).
[[noreturn]] void endOnLostDisplay(const char* line);

// Installs the handlers when SDL shows its windows through X11; SDL keeps no hook of its own
// for either. Call after the video subsystem started.
void installDisplayErrorHandlers();

}  // namespace vx
