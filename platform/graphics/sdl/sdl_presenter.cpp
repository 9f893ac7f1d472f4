#include "sdl_presenter.h"

#include <SDL.h>

#include <cstdio>

#include "device_settings.h"
#include "sdl_display_loss.h"
#include "sdl_video_start.h"
#include "stderr_capture.h"

namespace vx {

std::unique_ptr<SdlPresenter> SdlPresenter::open(const SdlOptions& options, std::string& error) {
    auto presenter = std::make_unique<SdlPresenter>(Token{});
    if (!presenter->start(options, error)) return nullptr;
    return presenter;
}

bool SdlPresenter::start(const SdlOptions& options, std::string& error) {
    // A desktop utility: the compositor stays in charge, and the screen saver may run.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Closing the window reports the close alone, not a quit event after it as well.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Vexolan");
    if (options.videoDriver) SDL_SetHint(SDL_HINT_VIDEODRIVER, options.videoDriver);

    std::string said;
    video_ = startSdlVideo(said, error);
    if (!video_) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // On X11 SDL would otherwise probe OpenGL to decide how to back the window surface,
    // loading a software rasteriser that costs more than everything else together. Other
    // drivers (Wayland) have no window surface of their own and need that backing.
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    installDisplayErrorHandlers();
    endRequests_.emplace();
    Size screen = options.screen;
    int scale = options.scale;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        // A window larger than the display would put its title bar, and the way to move it,
        // out of reach.
        const Size fitted = fitScreen(screen, {usable.w, usable.h});
        if (fitted != screen) {
            warning_ = "PM_SCREEN " + std::to_string(screen.w) + "x" + std::to_string(screen.h) +
                       " does not fit the display (" + std::to_string(usable.w) + "x" + std::to_string(usable.h) +
                       "): the screen is " + std::to_string(fitted.w) + "x" + std::to_string(fitted.h);
            screen = fitted;
        }
        if (scale <= 0) scale = chooseScale(screen, {usable.w, usable.h});
    }
    layout_ = SdlLayout(screen, scale);
    if (!openWindow(driver, said, error)) return false;
    const Size least{std::min(screen.w, kSmallestScreen.w) * layout_.scale(),
                     std::min(screen.h, kSmallestScreen.h) * layout_.scale()};
    SDL_SetWindowMinimumSize(window_.get(), least.w, least.h);
    waylandWatch_ = WaylandConnectionWatch(window_.get());
    updateRects_.reserve(64);
    return true;
}

bool SdlPresenter::openWindow(std::string_view driver, std::string said, std::string& error) {
    const Size size = layout_.windowSize();
    // What the display libraries said while SDL started and say while the window opens is
    // theirs to tell when it opens; when it does not, the one line says why.
    StderrCapture capture;
    window_.reset(SDL_CreateWindow("Vexolan", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                   SDL_WINDOW_RESIZABLE));
    std::string why;
    if (!window_) {
        why = SDL_GetError();
    } else if (SDL_GetWindowSurface(window_.get()) == nullptr) {
        // A window that nothing can be drawn into would stay empty without a word.
        error = "cannot open a window: the video driver gives it no surface to draw in (" + std::string(driver) + ")";
        if (const std::string sdlError = SDL_GetError(); !sdlError.empty()) error += ": " + sdlError;
        window_.reset();
        return false;
    }
    said += capture.release();
    if (window_) {
        StderrCapture::passOn(said);
        return true;
    }
    if (why.empty()) why = firstComplaint(said);
    error = "cannot open a window: " + why;
    return false;
}

SDL_Surface* SdlPresenter::windowSurface(bool& resized) {
    SDL_Surface* target = SDL_GetWindowSurface(window_.get());
    resized = target && Size{target->w, target->h} != layout_.window();
    if (resized) layout_.placeIn({target->w, target->h});
    return target;
}

// Window surfaces are never run-length encoded, so none of this needs SDL_LockSurface.
void SdlPresenter::upload(const RasterSurface& screen, const Region& damage) {
    bool resized = false;
    SDL_Surface* target = windowSurface(resized);
    if (!target) return;
    if (resized) {
        repaintAll();
        return;
    }
    updateRects_.clear();
    // Scaled, a scroll is cheaper moved in the window than scaled into it again, where the
    // window holds what the screen held at the last present, all of it.
    const bool whole = &damage == &screen.damaged();
    const bool moved = whole && mirrored_ && !screen.moves().empty() && layout_.holdsScreen();
    if (moved) {
        for (const SurfaceMove& m : screen.moves()) blitter_.move(m, layout_, *target);
        for (const Rect& r : screen.drawnAfterMoves().rects())
            if (Rect w = blitter_.copy(screen, r, layout_, *target); !w.empty())
                tally_.copy(std::uint64_t(w.width()) * w.height());
        for (const Rect& r : damage.rects())
            if (Rect w = layout_.toWindow(r); !w.empty()) updateRects_.push_back({w.x0, w.y0, w.width(), w.height()});
    } else {
        for (const Rect& r : damage.rects()) {
            Rect w = blitter_.copy(screen, r, layout_, *target);
            if (w.empty()) continue;
            tally_.copy(std::uint64_t(w.width()) * w.height());
            updateRects_.push_back({w.x0, w.y0, w.width(), w.height()});
        }
    }
    mirrored_ = whole;
    showRects();
}

void SdlPresenter::showLent(const Region& damage) {
    // Not SDL_GetWindowSurface: after the host resized the window it would free the pixels the
    // screen is drawn into. SDL refuses the update then, and the Resize follows.
    updateRects_.clear();
    const Rect bounds{0, 0, layout_.screen().w, layout_.screen().h};
    for (const Rect& r : damage.rects())
        if (Rect c = r.intersect(bounds); !c.empty()) updateRects_.push_back({c.x0, c.y0, c.width(), c.height()});
    showRects();
}

void SdlPresenter::showRects() {
    if (updateRects_.empty()) return;
    for (const SDL_Rect& r : updateRects_) tally_.update(std::uint64_t(r.w) * r.h);
    SDL_UpdateWindowSurfaceRects(window_.get(), updateRects_.data(), int(updateRects_.size()));
}

void SdlPresenter::repaintAll() {
    bool resized = false;
    SDL_Surface* target = shown_ ? windowSurface(resized) : nullptr;
    if (!target) {
        needsFullUpload_ = true;
        return;
    }
    // The margin around the screen is black; each pixel of the window is written once. A
    // screen drawn into the window surface is there already.
    Rect shown;
    if (shown_->data() == target->pixels) {
        shown = layout_.toWindow(shown_->bounds());
    } else {
        shown = blitter_.copy(*shown_, shown_->bounds(), layout_, *target);
        tally_.copy(std::uint64_t(shown.width()) * shown.height());
    }
    if (shown.empty()) shown = {0, 0, 0, 0};
    const Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
    const SDL_Rect margins[] = {{0, 0, target->w, shown.y0},
                                {0, shown.y1, target->w, target->h - shown.y1},
                                {0, shown.y0, shown.x0, shown.height()},
                                {shown.x1, shown.y0, target->w - shown.x1, shown.height()}};
    for (const SDL_Rect& m : margins)
        if (m.w > 0 && m.h > 0) SDL_FillRect(target, &m, black);
    SDL_UpdateWindowSurface(window_.get());
    tally_.update(std::uint64_t(target->w) * target->h);
    needsFullUpload_ = false;
    mirrored_ = true;
}

void SdlPresenter::present(const Surface& surface, const Region& damage) {
    if (!window_ || surface.kind() != Surface::Kind::Raster) return;
    const auto& screen = static_cast<const RasterSurface&>(surface);
    if (screen.size() != layout_.screen()) {
        // Not the screen the window holds: shown at the same scale in the window as the host
        // left it, centred or cut at the right and bottom. The window stays the host's to size.
        layout_ = SdlLayout(screen.size(), layout_.scale());
        needsFullUpload_ = true;
    }
    shown_ = &screen;
    if (lent_ && screen.data() == lent_) {
        if (needsFullUpload_) {
            SDL_UpdateWindowSurface(window_.get());
            tally_.update(std::uint64_t(screen.size().w) * screen.size().h);
            needsFullUpload_ = false;
        } else {
            showLent(damage);
        }
    } else if (needsFullUpload_) {
        repaintAll();
    } else {
        upload(screen, damage);
    }
    tally_.presented();
}

bool SdlPresenter::lendPixels(LentPixels& out) {
    lent_ = nullptr;
    if (!window_ || layout_.scale() != 1) return false;
    bool resized = false;
    SDL_Surface* target = windowSurface(resized);
    if (!target || !target->pixels || target->pitch % 4 != 0) return false;
    const SDL_PixelFormat& f = *target->format;
    // The screen's pixels exactly: no alpha byte that an X server or compositor might read.
    if (f.BytesPerPixel != 4 || f.Rmask != 0xFF0000 || f.Gmask != 0x00FF00 || f.Bmask != 0x0000FF || f.Amask != 0)
        return false;
    if (Size{target->w, target->h} != layout_.screen() || layout_.origin() != Point{0, 0}) return false;
    lent_ = target->pixels;
    out = {static_cast<std::uint32_t*>(target->pixels), target->pitch / 4, layout_.screen()};
    return true;
}

bool SdlPresenter::windowEvent(const SDL_WindowEvent& e, InputEvent& out) {
    switch (e.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return windowChanged(e.event == SDL_WINDOWEVENT_SIZE_CHANGED, out);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        out = {};
        out.type = InputEvent::Type::FocusLost;
        return true;
    case SDL_WINDOWEVENT_CLOSE:
        out = {};
        out.type = InputEvent::Type::CloseRequest;
        return true;
    default:
        return false;
    }
}

bool SdlPresenter::windowChanged(bool sized, InputEvent& out) {
    bool resized = false;
    SDL_Surface* target = windowSurface(resized);
    // A new size makes SDL give a new window surface, which freed the pixels the screen was
    // drawn into (they may even come back at the same address, blank): the program hears of it
    // as a Resize, to the same size too, and takes the new ones before it draws again.
    const bool lendLost = lent_ && (sized || !target || target->pixels != lent_);
    if (lendLost) lent_ = nullptr;
    if (!target) {
        needsFullUpload_ = true;
        if (lendLost) {
            shown_ = nullptr;
            out = {};
            out.type = InputEvent::Type::Resize;
            out.size = layout_.screen();
            return true;
        }
        return false;
    }
    const Size window{target->w, target->h};
    if (const Size screen = screenFor(window, layout_.scale()); (resized && screen != layout_.screen()) || lendLost) {
        layout_ = SdlLayout(screen, layout_.scale());
        layout_.placeIn(window);
        // The pixels shown last are of the old size, and the program may put its screen
        // elsewhere as it takes the new one: nothing is read from them again, and its next
        // present, which follows at once, shows the new screen whole.
        shown_ = nullptr;
        needsFullUpload_ = true;
        out = {};
        out.type = InputEvent::Type::Resize;
        out.size = screen;
        return true;
    }
    // A new size leaves SDL's new window surface blank; an exposure of the same size only
    // needs the picture it holds shown again.
    if (needsFullUpload_ || resized || sized)
        repaintAll();
    else
        SDL_UpdateWindowSurface(window_.get());
    return false;
}

int SdlPresenter::waitEvent(SDL_Event& e, int timeoutMs) {
    for (;;) {
        tone_.pauseIfDrained();
        int wait = timeoutMs;
        // While a tone plays, wake when it ends to stop the idle device.
        if (int toneMs = tone_.msUntilDrained(); toneMs >= 0) {
            toneMs = std::max(toneMs, 20);
            if (wait < 0 || toneMs < wait) wait = toneMs;
        }
        int got = wait < 0 ? SDL_WaitEvent(&e) : wait == 0 ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, wait);
        if (got || wait == timeoutMs) return got;
        if (timeoutMs > 0) timeoutMs -= wait;
    }
}

bool SdlPresenter::nextEvent(InputEvent& event, int timeoutMs) {
    if (!window_) return false;
    if (input_.takePending(event)) return true;
    const Uint64 start = SDL_GetTicks64();
    for (;;) {
        int left = timeoutMs;
        if (timeoutMs > 0) {
            Uint64 spent = SDL_GetTicks64() - start;
            left = spent >= Uint64(timeoutMs) ? 0 : timeoutMs - int(spent);
        }
        SDL_Event e;
        const bool got = waitEvent(e, left);
        if (waylandWatch_.lost()) endOnLostDisplay("vexolan: the Wayland display was lost; ending\n");
        if (!got) return false;
        bool mapped = e.type == SDL_WINDOWEVENT ? windowEvent(e.window, event) : input_.translate(e, layout_, event);
        if (mapped) return true;
    }
}

void SdlPresenter::setTitle(std::string_view utf8) {
    if (!window_) return;
    title_.assign(utf8);
    SDL_SetWindowTitle(window_.get(), title_.c_str());
}

void SdlPresenter::setIcon(const std::uint32_t* argb, int w, int h) {
    if (!window_ || !argb || w <= 0 || h <= 0) return;
    // SDL copies the pixels, so the surface only borrows the caller's.
    SdlSurfacePtr icon(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb), w, h, 32, w * 4,
                                                          SDL_PIXELFORMAT_ARGB8888));
    if (icon) SDL_SetWindowIcon(window_.get(), icon.get());
}

void SdlPresenter::alarm(int frequencyHz, int durationMs) {
    if (window_) tone_.play(frequencyHz, durationMs);
}

void SdlPresenter::restore() {
    tone_.close();
    window_.reset();
    video_.release();
    shown_ = nullptr;
    lent_ = nullptr;
}

std::unique_ptr<Device> openSdlDevice(std::string& error) {
    SdlOptions options;
    options.screen = requestedScreenSize({640, 480});
    auto presenter = SdlPresenter::open(options, error);
    if (!presenter) return nullptr;
    if (!presenter->warning().empty()) std::fprintf(stderr, "vexolan: %s\n", presenter->warning().c_str());
    auto device = std::make_unique<Device>();
    device->name = "sdl";
    device->surface = std::make_unique<RasterSurface>(presenter->screen());
    device->presenter = std::move(presenter);
    return device;
}

}  // namespace vx
