#pragma once
// Owners for the SDL objects the sdl device holds, so that every exit path releases them.
#include <memory>

#include <SDL.h>

namespace vx {

struct SdlWindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlWindowDeleter>;

struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

// One initialised SDL subsystem, shut down again when the owner goes.
class SdlSubsystem {
public:
    SdlSubsystem() = default;
    explicit SdlSubsystem(Uint32 flags) : flags_(SDL_InitSubSystem(flags) == 0 ? flags : 0) {}
    SdlSubsystem(SdlSubsystem&& o) noexcept : flags_(o.flags_) { o.flags_ = 0; }
    SdlSubsystem& operator=(SdlSubsystem&& o) noexcept {
        if (this != &o) {
            release();
            flags_ = o.flags_;
            o.flags_ = 0;
        }
        return *this;
    }
    ~SdlSubsystem() { release(); }

    explicit operator bool() const { return flags_ != 0; }
    void release() {
        if (flags_) SDL_QuitSubSystem(flags_);
        flags_ = 0;
    }

private:
    Uint32 flags_ = 0;
};

// SDL itself: the last subsystem to go takes the library's global state with it.
class SdlLibrary {
public:
    SdlLibrary() = default;
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary() { SDL_Quit(); }
};

}  // namespace vx
