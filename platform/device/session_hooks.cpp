/*
 * Reads a session's extras from the environment and applies them around another presenter. Each
 * present reaches the inner presenter first, then sets the flag that event polling checks, and
 * last may save the whole surface to a file.
 */
#include "session_hooks.h"

#include <cstdio>
#include <cstdlib>

#include "cell_dump.h"
#include "png_writer.h"

namespace vx {

SessionHooks sessionHooksFromEnvironment() {
    SessionHooks hooks;
    if (const char* shot = std::getenv("PM_SCREENSHOT")) hooks.screenshotPath = shot;
    // Only the first character counts: "1" and "10" turn it on, "0" and an empty value do not.
    if (const char* bench = std::getenv("PM_BENCH_FIRST_FRAME")) hooks.endAfterFirstFrame = *bench == '1';
    return hooks;
}

void HookedPresenter::present(const Surface& surface, const Region& damage) {
    inner_->present(surface, damage);
    framePresented_ = true;
    if (!hooks_.screenshotPath.empty()) writeScreenshot(surface);
}

bool HookedPresenter::nextEvent(InputEvent& event, int timeoutMs) {
    if (hooks_.endAfterFirstFrame && framePresented_) {
        event = InputEvent{};
        event.type = InputEvent::Type::Finished;
        return true;
    }
    return inner_->nextEvent(event, timeoutMs);
}

void HookedPresenter::writeScreenshot(const Surface& surface) const {
    // Written beside the target and renamed, so that a reader never sees half a picture.
    const std::string& path = hooks_.screenshotPath;
    std::string temp = path + ".part", error;
    bool ok = false;
    if (surface.kind() == Surface::Kind::Raster) {
        ok = writePng(static_cast<const RasterSurface&>(surface), temp, error);
    } else if (std::FILE* f = std::fopen(temp.c_str(), "w")) {
        std::string text = cellDump(static_cast<const CellSurface&>(surface));
        ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
        // Closing comes first in the test so that it happens even after a short write; a failed
        // close also counts as failure.
        ok = std::fclose(f) == 0 && ok;
    }
    // On failure only the temporary file goes; an earlier picture at the target stays.
    if (ok)
        std::rename(temp.c_str(), path.c_str());
    else
        std::remove(temp.c_str());
}

}  // namespace vx
