#pragma once
// Requests to end the process (SIGTERM, SIGINT) while a window is open. SDL turns each into a
// quit event, which the session answers by asking the user; a second request, while it asks
// or after, is the answer, and ends the process at once with the signal's own action, as in
// a terminal. Without this, every further request would only queue another question.

namespace vx {

class SdlEndRequests {
public:
    // Goes in front of SDL's handlers; call once SDL has installed them (SDL_Init). Where a
    // signal has no SDL handler (ignored, or someone else's), it is left alone.
    SdlEndRequests();
    // Gives SDL its handlers back, for SDL_Quit to remove.
    ~SdlEndRequests();
    SdlEndRequests(const SdlEndRequests&) = delete;
    SdlEndRequests& operator=(const SdlEndRequests&) = delete;

private:
    bool replaced_[2] = {false, false};  // SIGTERM, SIGINT
};

}  // namespace vx
