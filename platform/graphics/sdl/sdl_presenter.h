#pragma once
// The sdl device: the whole screen in one host window, scaled by the largest whole number the
// host display holds, with the window's keyboard and mouse as InputEvents. The host may resize
// or maximise the window: the screen then becomes what the window holds whole at the same
// scale, told to the window system as a Resize, with what is left over a black margin around it.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL_video.h>

#include "device.h"
#include "presenter.h"
#include "raster_surface.h"
#include "sdl_blit.h"
#include "sdl_display_loss.h"
#include "sdl_end_requests.h"
#include "sdl_input.h"
#include "sdl_layout.h"
#include "sdl_owners.h"
#include "sdl_tone.h"
#include "sdl_upload_tally.h"

namespace vx {

// The least the host can size the screen down to: room for a frame's title bar and menu and for
// a message box. A screen asked for smaller at start is its own least.
inline constexpr Size kSmallestScreen{320, 240};

struct SdlOptions {
    Size screen{640, 480};
    int scale = 0;                      // 0: the largest that fits the host display
    const char* videoDriver = nullptr;  // null: SDL's own choice
};

// One per process, as there is one desktop: destroying it shuts SDL down.
class SdlPresenter final : public Presenter {
    struct Token {};

public:
    static std::unique_ptr<SdlPresenter> open(const SdlOptions& options, std::string& error);
    explicit SdlPresenter(Token) {}

    // Shows raster surfaces only. The surface last shown must outlive the presenter, which
    // repaints from it when the host shows the window again, until it reports a Resize: from
    // then on it reads nothing until the next present.
    void present(const Surface& surface, const Region& damage) override;
    bool nextEvent(InputEvent& event, int timeoutMs) override;
    void setTitle(std::string_view utf8) override;
    void setIcon(const std::uint32_t* argb, int w, int h) override;
    void alarm(int frequencyHz, int durationMs) override;
    std::size_t clipboardText(char* utf8, std::size_t size) override;
    void setClipboardText(std::string_view utf8) override;
    void restore() override;
    // At scale 1, where the window surface holds the screen exactly in the screen's own pixel
    // format: its pixels, for the screen to be drawn into. A present of a screen drawn there
    // copies nothing and only asks SDL to show the damage.
    bool lendPixels(LentPixels& out) override;

    int scale() const { return layout_.scale(); }
    // The screen shown: the one asked for, or less where that does not fit the host display.
    Size screen() const { return layout_.screen(); }
    // One line when the screen asked for had to be cut down; empty otherwise.
    const std::string& warning() const { return warning_; }
    SDL_Window* window() const { return window_.get(); }
    const UploadCounts& uploads() const { return tally_.counts(); }

private:
    bool start(const SdlOptions& options, std::string& error);
    bool openWindow(std::string_view driver, std::string said, std::string& error);
    // The window surface, made afresh by SDL after a resize; re-places the screen when its
    // size changed and reports that through `resized`.
    SDL_Surface* windowSurface(bool& resized);
    void upload(const RasterSurface& screen, const Region& damage);
    // The screen was drawn into the window surface itself: only shows its damage.
    void showLent(const Region& damage);
    void repaintAll();
    void showRects();
    bool windowEvent(const SDL_WindowEvent& e, InputEvent& out);
    // The host showed the window again or, with `sized`, gave it a size. True with a Resize in
    // `out` when the window now holds another screen.
    bool windowChanged(bool sized, InputEvent& out);
    int waitEvent(SDL_Event& e, int timeoutMs);

    // Declared first so that it goes last: SDL_Quit after every SDL object is gone.
    SdlLibrary library_;
    SdlSubsystem video_;
    std::optional<SdlEndRequests> endRequests_;
    SdlWindowPtr window_;
    WaylandConnectionWatch waylandWatch_;
    SdlLayout layout_;
    SdlBlitter blitter_;
    SdlInput input_;
    SdlTone tone_;
    const RasterSurface* shown_ = nullptr;
    bool needsFullUpload_ = true;
    // The window surface's pixels as lent for drawing; SDL frees them when it makes a new
    // surface, which only windowSurface asks for, and a Resize then tells the program.
    const void* lent_ = nullptr;
    UploadTally tally_;
    // The window surface holds what the screen held at the last present, all of it.
    bool mirrored_ = false;
    std::vector<SDL_Rect> updateRects_;
    std::string title_;
    // SDL takes the clipboard's text with its terminator.
    std::array<char, kClipboardBytes + 1> clipboardOut_{};
    std::string warning_;
};

// The device the graphical module opens for "sdl": a RasterSurface of PM_SCREEN's size (640x480
// unless asked otherwise, and never more than the host display holds) shown by an SdlPresenter.
// A screen cut down to fit is said on stderr in one line.
std::unique_ptr<Device> openSdlDevice(std::string& error);

}  // namespace vx
