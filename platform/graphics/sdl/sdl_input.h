#pragma once
// Turns SDL's input events into InputEvents. A key press that types a character arrives from
// SDL as a key event followed by a text event; it leaves here as one KeyDown carrying both.
#include <SDL_events.h>

#include "input_event.h"
#include "sdl_layout.h"

namespace vx {

class SdlInput {
public:
    // A character left over from a text event that held several; true while any remain.
    bool takePending(InputEvent& out);
    // Maps `e`, taking the text event that belongs to a key press off SDL's queue.
    // False when the event means nothing to the window system.
    bool translate(const SDL_Event& e, const SdlLayout& layout, InputEvent& out);

private:
    bool keyDown(const SDL_KeyboardEvent& k, InputEvent& out);
    bool keyUp(const SDL_KeyboardEvent& k, InputEvent& out);
    bool text(const char* utf8, InputEvent& out);
    // The first code point of the text event next in SDL's queue, if that is what comes next;
    // the rest of its text waits in `pending_`.
    char32_t takeFollowingText();
    void keepPending(const char* utf8);

    // A text event holds at most 31 bytes, so never more code points than that.
    char32_t pending_[32] = {};
    int pendingCount_ = 0;
    int pendingNext_ = 0;
    Point lastMove_{-1, -1};
};

}  // namespace vx
