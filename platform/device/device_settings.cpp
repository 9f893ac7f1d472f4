#include "device_settings.h"

#include <cstdlib>

namespace vx {

namespace {

// Below 320x240 a dialog cannot keep its buttons, its entry field and three rows of each
// list on the screen.
constexpr int kMinScreenW = 320, kMinScreenH = 240, kMaxScreenSide = 8192;

// Decimal digits, at most five, so that no number can overflow.
std::optional<int> parseSide(std::string_view text) {
    if (text.empty() || text.size() > 5) return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

}  // namespace

std::optional<Size> parseScreenSize(std::string_view text) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    std::optional<int> w = parseSide(text.substr(0, x)), h = parseSide(text.substr(x + 1));
    if (!w || !h || *w < kMinScreenW || *h < kMinScreenH || *w > kMaxScreenSide || *h > kMaxScreenSide)
        return std::nullopt;
    return Size{*w, *h};
}

bool isDeviceName(std::string_view name) {
    return name.empty() || name == "sdl" || name == "tty" || name == "headless" || name == "headless-cells";
}

Size requestedScreenSize(Size fallback) {
    const char* s = std::getenv("PM_SCREEN");
    std::optional<Size> size = s ? parseScreenSize(s) : std::nullopt;
    return size ? *size : fallback;
}

std::string deviceSettingsError() {
    if (const char* display = std::getenv("PM_DISPLAY"); display && !isDeviceName(display))
        return "PM_DISPLAY '" + std::string(display) + "': allowed are sdl, tty, headless and headless-cells";
    if (const char* screen = std::getenv("PM_SCREEN"); screen && *screen && !parseScreenSize(screen))
        return "PM_SCREEN '" + std::string(screen) +
               "': allowed is WIDTHxHEIGHT, 320 to 8192 wide and 240 to 8192 high, like 800x600";
    return {};
}

}  // namespace vx
