#pragma once
// The calls the page's script (web_page.js) answers: the canvas, its input and the alarm. Each
// is one plain function, so that a device reaches the page without knowing how it is made.
#include <cstdint>

extern "C" {
// The screen the page's canvas holds: width in the low, height in the high 16 bits.
std::int32_t vx_page_screen_size(void);
// Shows the rectangles (x0, y0, x1, y1 each) of a `width` by `height` screen of 0x00RRGGBB
// pixels.
void vx_page_present(const std::uint32_t* pixels, std::int32_t width, std::int32_t height, const std::int32_t* rects,
                     std::int32_t count);
// The next input event the page has kept, as the eleven numbers of kPageEventFields; 0 when
// there is none.
std::int32_t vx_page_take_event(std::int32_t* fields);
// Yields to the browser until an input event arrives (1) or `timeoutMs` pass (0); negative:
// without limit. The program's stack is kept meanwhile (Asyncify).
std::int32_t vx_page_wait(std::int32_t timeoutMs);
void vx_page_set_title(const char* utf8, std::int32_t length);
void vx_page_alarm(std::int32_t frequencyHz, std::int32_t durationMs);
}

// type, key, mods, repeat, button, ch, x, y, wheel, width, height: InputEvent's, by number.
inline constexpr int kPageEventFields = 11;
