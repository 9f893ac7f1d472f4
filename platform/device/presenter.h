#pragma once
// Shows a surface somewhere and brings back the input that arrives there.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input_event.h"
#include "surface.h"

namespace vx {

// The most UTF-8 the window system moves through the clipboard at once, either way.
constexpr std::size_t kClipboardBytes = 4096;

// Pixels a presenter shows from, lent for the screen to be drawn into: room for `size`, rows
// `pitch` pixels apart.
struct LentPixels {
    std::uint32_t* pixels = nullptr;
    int pitch = 0;
    Size size;
};

class Presenter {
public:
    virtual ~Presenter() = default;
    // Brings the damaged parts of the surface to the screen. Given the surface's own damage,
    // a presenter may go by the surface's moves and what was drawn after them instead.
    virtual void present(const Surface& surface, const Region& damage) = 0;
    // Waits at most `timeoutMs` milliseconds (negative: without limit) for the next event.
    // False when none came in time.
    virtual bool nextEvent(InputEvent& event, int timeoutMs) = 0;
    // The title of the session as the host shows it (a task bar), in UTF-8.
    virtual void setTitle(std::string_view) {}
    // An icon for the host, 32-bit 0xAARRGGBB pixels from the top row down.
    virtual void setIcon(const std::uint32_t*, int /*w*/, int /*h*/) {}
    // A tone, or the nearest the device can do.
    virtual void alarm(int /*frequencyHz*/, int /*durationMs*/) {}
    // The clipboard's text in UTF-8: at most `size` bytes of it go into `utf8`. Returns its
    // whole length, more than `size` when it was cut; 0 when there is none.
    virtual std::size_t clipboardText(char* /*utf8*/, std::size_t /*size*/) { return 0; }
    // Puts text on the clipboard, where the device has one.
    virtual void setClipboardText(std::string_view /*utf8*/) {}
    // Puts the terminal or window back the way the session found it; safe to call twice.
    virtual void restore() {}
    // Where the presenter shows the screen from memory of its own, lends it for the screen to
    // be drawn into, so that a present has nothing to copy. The pixels stay valid until the
    // presenter reports a Resize, when they must be asked for again before anything draws,
    // and until restore or its end.
    virtual bool lendPixels(LentPixels& /*out*/) { return false; }
};

}  // namespace vx
