/*
 * Hands the raster screen's pixels and damaged rectangles to the page as plain numbers, and turns
 * the numbers the page sends back into an InputEvent. Nothing is translated by table: the casts in
 * both directions hold only while the assertions below do.
 */
#include "web_presenter.h"

#include "raster_surface.h"
#include "web_page_calls.h"

namespace vx {

static_assert(sizeof(Rect) == 4 * sizeof(std::int32_t), "a Rect goes to the page as four numbers");
// web_page.js sends events by these numbers.
static_assert(int(InputEvent::Type::KeyDown) == 1 && int(InputEvent::Type::Resize) == 7 &&
                  int(InputEvent::Type::FocusLost) == 11,
              "the page's event types");
static_assert(int(Key::Character) == 1 && int(Key::Enter) == 2 && int(Key::Delete) == 16 && int(Key::F1) == 17 &&
                  int(Key::Shift) == 29 && int(Key::Alt) == 31,
              "the page's keys");
static_assert(ModShift == 1 && ModControl == 2 && ModAlt == 4 && int(MouseButton::Left) == 1 &&
                  int(MouseButton::Right) == 2 && int(MouseButton::Middle) == 3,
              "the page's modifiers and buttons");

void WebPresenter::present(const Surface& surface, const Region& damage) {
    // The cast is unchecked: this presenter must be paired with a RasterSurface, as openDevice
    // does.
    const auto& raster = static_cast<const RasterSurface&>(surface);
    const auto& rects = damage.rects();
    vx_page_present(raster.data(), raster.size().w, raster.size().h,
                    reinterpret_cast<const std::int32_t*>(rects.data()), std::int32_t(rects.size()));
}

// Takes an event already kept before it waits, so a timeout of 0 polls without yielding to the
// browser, and a negative one waits without limit.
bool WebPresenter::nextEvent(InputEvent& event, int timeoutMs) {
    std::int32_t f[kPageEventFields];
    // The page wakes the wait only when it has kept an event; a timer's wait ends without one.
    while (!vx_page_take_event(f))
        if (timeoutMs == 0 || !vx_page_wait(timeoutMs)) return false;
    event = InputEvent{};
    event.type = InputEvent::Type(f[0]);
    event.key = Key(f[1]);
    event.mods = std::uint8_t(f[2]);
    event.repeat = f[3] != 0;
    event.button = MouseButton(f[4]);
    event.ch = char32_t(f[5]);
    event.pos = {f[6], f[7]};
    event.wheel = f[8];
    event.size = {f[9], f[10]};
    return true;
}

void WebPresenter::setTitle(std::string_view title) {
    // The length goes along because a string_view need not end in a null byte.
    vx_page_set_title(title.data(), std::int32_t(title.size()));
}

void WebPresenter::alarm(int frequencyHz, int durationMs) { vx_page_alarm(frequencyHz, durationMs); }

}  // namespace vx
