/*
 * Short sine alarms are generated as 16-bit mono samples and handed to SDL's audio queue. The
 * first tone opens the device; each later one is appended and moves a drain deadline forward. The
 * owner's loop is expected to poll that deadline and pause the device, since nothing here runs by
 * itself.
 */
#include "sdl_tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <SDL_hints.h>
#include <SDL_timer.h>

namespace vx {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kFadeMs = 5;
constexpr int kLongestMs = 10000;
// More than this queued means alarms come faster than they play: the backlog is dropped.
constexpr int kBacklogMs = 2000;
constexpr Uint64 kDeviceBufferMs = 100;
constexpr double kAmplitude = 0.3 * 32767;

}  // namespace

void synthesizeTone(int frequencyHz, int durationMs, int sampleRate, std::vector<std::int16_t>& out) {
    out.clear();
    if (durationMs <= 0 || sampleRate <= 0) return;
    const double hz = std::clamp(frequencyHz, 37, std::max(37, sampleRate / 2 - 1));
    const int count = int((long long)std::min(durationMs, kLongestMs) * sampleRate / 1000);
    // At 22050 Hz a full fade is 110 samples; a shorter tone fades over half its length. The floor
    // of 1 keeps the envelope from dividing by zero.
    const int fade = std::max(1, std::min(count / 2, sampleRate * kFadeMs / 1000));
    out.resize(std::size_t(count));
    const double step = 2 * std::numbers::pi * hz / sampleRate;
    for (int i = 0; i < count; ++i) {
        double envelope = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
        out[std::size_t(i)] = std::int16_t(std::lround(kAmplitude * envelope * std::sin(step * i)));
    }
}

bool SdlTone::open() {
    if (device_) return true;
    if (unavailable_) return false;
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vexolan");
    audio_ = SdlSubsystem(SDL_INIT_AUDIO);
    SDL_AudioSpec want{}, have{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    if (audio_) device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        // Tried once: a host without sound stays silent rather than paying for retries.
        audio_.release();
        unavailable_ = true;
        return false;
    }
    sampleRate_ = have.freq;
    return true;
}

void SdlTone::play(int frequencyHz, int durationMs) {
    if (durationMs <= 0 || !open()) return;
    // Two bytes a sample: at 22050 Hz the limit is 22 * 2000 * 2 = 88000 bytes, just under two
    // seconds.
    if (SDL_GetQueuedAudioSize(device_) > Uint32(sampleRate_ / 1000 * kBacklogMs * 2))
        SDL_ClearQueuedAudio(device_);
    synthesizeTone(frequencyHz, durationMs, sampleRate_, samples_);
    if (samples_.empty()) return;
    if (SDL_QueueAudio(device_, samples_.data(), Uint32(samples_.size() * sizeof(std::int16_t))) != 0) return;
    SDL_PauseAudioDevice(device_, 0);
    // The device's own buffer still plays after the queue has emptied.
    Uint64 queuedMs = Uint64(SDL_GetQueuedAudioSize(device_)) * 1000 / (Uint64(sampleRate_) * 2);
    drainedAt_ = SDL_GetTicks64() + queuedMs + kDeviceBufferMs;
    playing_ = true;
}

int SdlTone::msUntilDrained() const {
    if (!playing_) return -1;
    Uint64 now = SDL_GetTicks64();
    return now >= drainedAt_ ? 0 : int(drainedAt_ - now);
}

void SdlTone::pauseIfDrained() {
    // An idle device reports -1 and leaves here too. The queue is checked as well because the
    // deadline is only a clock estimate.
    if (msUntilDrained() != 0 || SDL_GetQueuedAudioSize(device_) > 0) return;
    SDL_PauseAudioDevice(device_, 1);
    playing_ = false;
}

void SdlTone::close() {
    if (device_) SDL_CloseAudioDevice(device_);
    // With the id back at 0 the next tone opens the device again, unless an earlier open failed:
    // unavailable_ is kept.
    device_ = 0;
    playing_ = false;
    audio_.release();
}

}  // namespace vx
