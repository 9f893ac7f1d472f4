#pragma once
// A presenter wrapped with what the environment asks of a session: PM_SCREENSHOT writes the
// screen to a file after each update (a PNG of pixels, a text dump of cells), and
// PM_BENCH_FIRST_FRAME=1 ends the session once the first frame is shown, for start-up
// measurements. The session's end is reported as an event; the program's loop ends on it.
#include <functional>
#include <memory>
#include <string>

#include "presenter.h"

namespace vx {

class RasterSurface;
// Writes a raster surface as a PNG; the graphical module has the one the program uses.
using PngWriter = std::function<bool(const RasterSurface& surface, const std::string& path, std::string& error)>;

struct SessionHooks {
    std::string screenshotPath;  // empty: none
    bool endAfterFirstFrame = false;
    PngWriter writePng = nullptr;  // raster screenshots fail without it
    bool any() const { return !screenshotPath.empty() || endAfterFirstFrame; }
};

// The hooks the environment asks for.
SessionHooks sessionHooksFromEnvironment();

class HookedPresenter final : public Presenter {
public:
    HookedPresenter(std::unique_ptr<Presenter> inner, SessionHooks hooks)
        : inner_(std::move(inner)), hooks_(std::move(hooks)) {}

    void present(const Surface& surface, const Region& damage) override;
    bool nextEvent(InputEvent& event, int timeoutMs) override;
    void setTitle(std::string_view title) override { inner_->setTitle(title); }
    void setIcon(const std::uint32_t* argb, int w, int h) override { inner_->setIcon(argb, w, h); }
    void alarm(int frequencyHz, int durationMs) override { inner_->alarm(frequencyHz, durationMs); }
    std::size_t clipboardText(char* utf8, std::size_t size) override { return inner_->clipboardText(utf8, size); }
    void setClipboardText(std::string_view utf8) override { inner_->setClipboardText(utf8); }
    void restore() override { inner_->restore(); }

private:
    void writeScreenshot(const Surface& surface) const;
    std::unique_ptr<Presenter> inner_;
    SessionHooks hooks_;
    bool framePresented_ = false;
};

}  // namespace vx
