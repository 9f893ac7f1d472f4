#pragma once
// The alarm as a real tone. The audio device opens on the first alarm, since most sessions
// never sound one and opening it costs a sound server connection and a thread.
#include <cstdint>
#include <vector>

#include <SDL_audio.h>

#include "sdl_owners.h"

namespace vx {

// A sine burst of `durationMs` at `frequencyHz`, faded in and out so that it does not click.
// Frequencies are held between 37 Hz and just below half the sample rate.
void synthesizeTone(int frequencyHz, int durationMs, int sampleRate, std::vector<std::int16_t>& out);

class SdlTone {
public:
    SdlTone() = default;
    SdlTone(const SdlTone&) = delete;
    SdlTone& operator=(const SdlTone&) = delete;
    ~SdlTone() { close(); }

    // Queues the tone behind any still playing and returns at once. Without a sound device, nothing.
    void play(int frequencyHz, int durationMs);
    // Milliseconds until what is queued has played, or -1 when the device is idle.
    int msUntilDrained() const;
    // Stops the device once its queue has run dry, so that silence costs no wake-ups.
    void pauseIfDrained();
    void close();

private:
    bool open();

    SdlSubsystem audio_;
    SDL_AudioDeviceID device_ = 0;
    int sampleRate_ = 0;
    Uint64 drainedAt_ = 0;
    bool playing_ = false;
    bool unavailable_ = false;
    std::vector<std::int16_t> samples_;
};

}  // namespace vx
