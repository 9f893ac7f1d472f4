#pragma once
// The soak's events: what a device can report, plus system values set from outside, each as
// one line of text so that a failed run can be written out and played again.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "input_event.h"

namespace soak {

struct Event {
    enum class Kind { Input, SysValue, Epoch };
    Kind kind = Kind::Input;
    vx::InputEvent input;
    // SysValue: the value's index and what it is set to.
    int id = 0;
    long value = 0;
    // Epoch: a fresh desktop of this kind and size runs the program from its start.
    bool raster = false;
    vx::Size size{80, 25};
    std::uint64_t seed = 0;
    int index = 0;
};

std::string format(const Event& e);
// Nothing for a line that is no event (a comment, a blank, a typo).
std::optional<Event> parse(const std::string& line);

// Random input from the whole keyboard and all three buttons, anywhere on (and off) the
// screen. It knows nothing of the windows on the screen, so that it reaches every window the
// program may open.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : rng_(seed) {}
    Event next(vx::Size screen, bool raster);

private:
    std::uint64_t below(std::uint64_t n) { return n ? rng_() % n : 0; }
    bool chance(int percent) { return below(100) < std::uint64_t(percent); }
    vx::Point point(vx::Size screen, bool raster);
    char32_t character();
    std::uint8_t mods();
    void key();
    void mouse(vx::Size screen, bool raster);
    void resize(bool raster);
    void sysValue();

    std::mt19937_64 rng_;
    std::deque<Event> pending_;
};

// An input event of a type, as the generator and the endings build them.
vx::InputEvent inputOf(vx::InputEvent::Type t);
vx::InputEvent keyDown(vx::Key k, std::uint8_t mods = 0, char32_t ch = 0);

}  // namespace soak
