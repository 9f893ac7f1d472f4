#pragma once
// A desktop on a headless device, for tests that drive the window system in-process.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "cell_surface.h"
#include "desktop.h"
#include "headless_presenter.h"
#include "raster_surface.h"
#include "system_font.h"
#include "test_font.h"

namespace vxtest {

// Input as a device reports it: a key pressed, and the left button (or the wheel) at a point.
inline vx::InputEvent keyEvent(vx::Key k, std::uint8_t mods = 0, char32_t ch = 0) {
    vx::InputEvent e;
    e.type = vx::InputEvent::Type::KeyDown;
    e.key = k;
    e.mods = mods;
    e.ch = ch;
    return e;
}
inline vx::InputEvent mouseEvent(vx::InputEvent::Type t, vx::Point at, int wheel = 0) {
    vx::InputEvent e;
    e.type = t;
    e.button = vx::MouseButton::Left;
    e.pos = at;
    e.wheel = wheel;
    return e;
}

// Time that passes only when a test says so.
class TestClock final : public vx::Clock {
public:
    TimePoint now() const override { return now_; }
    void advance(std::chrono::milliseconds by) { now_ += by; }

private:
    TimePoint now_{};
};

class HeadlessDesktop {
public:
    enum class Kind { Cells, Raster };
    enum class Time { Host, Test };

    // Cells use the cell font; raster screens the test font unless `systemFont` is set.
    explicit HeadlessDesktop(Kind kind = Kind::Cells, vx::Size size = {80, 25}, bool systemFont = false,
                             Time time = Time::Host) {
        auto device = std::make_unique<vx::Device>();
        device->name = "headless";
        if (kind == Kind::Cells)
            device->surface = std::make_unique<vx::CellSurface>(size);
        else
            device->surface = std::make_unique<vx::RasterSurface>(size);
        auto presenter = std::make_unique<vx::HeadlessPresenter>();
        presenter_ = presenter.get();
        device->presenter = std::move(presenter);
        if (kind == Kind::Raster) device->systemFont = &vx::openSystemFont;
        vx::DesktopOptions options;
        options.device = std::move(device);
        if (kind == Kind::Cells)
            options.font = vx::makeCellFont();
        else if (!systemFont)
            options.font = vx::makeTestFont();
        if (time == Time::Test) {
            auto clock = std::make_unique<TestClock>();
            clock_ = clock.get();
            options.clock = std::move(clock);
        }
        std::string error;
        vx::Desktop::close();
        opened_ = vx::Desktop::open(std::move(options), error);
    }
    ~HeadlessDesktop() { vx::Desktop::close(); }

    bool opened() const { return opened_; }
    vx::Desktop& desktop() { return *vx::Desktop::get(); }
    vx::HeadlessPresenter& presenter() { return *presenter_; }
    TestClock& clock() { return *clock_; }  // with Time::Test
    vx::CellSurface& cells() { return static_cast<vx::CellSurface&>(desktop().surface()); }
    vx::RasterSurface& raster() { return static_cast<vx::RasterSurface&>(desktop().surface()); }

    // Dispatches everything that is queued, paints included, then shows the screen.
    // Returns false when a WM_QUIT was taken.
    bool pump() {
        QMSG m{};
        for (int guard = 0; guard < 100000; ++guard) {
            if (!desktop().nextMessage(m, true, false)) return true;
            if (m.msg == WM_QUIT) return false;
            desktop().send(m.hwnd, m.msg, m.mp1, m.mp2);
        }
        return true;
    }
    // With the test clock: moves time on a millisecond at a time for `ms` milliseconds, or until
    // `done` holds, dispatching what each step brings (timers among it).
    void runFor(int ms, const std::function<bool()>& done = [] { return false; }) {
        for (int i = 0; i < ms && !done(); ++i) {
            clock_->advance(std::chrono::milliseconds(1));
            pump();
        }
    }
    // Feeds one event through the device and dispatches what follows from it.
    bool input(const vx::InputEvent& e) {
        desktop().handleEvent(e);
        return pump();
    }
    bool key(vx::Key k, std::uint8_t mods = 0, char32_t ch = 0) { return input(keyEvent(k, mods, ch)); }
    bool character(char32_t ch, std::uint8_t mods = 0) { return key(vx::Key::Character, mods, ch); }
    bool click(int x, int y, vx::MouseButton b = vx::MouseButton::Left) {
        vx::InputEvent e = mouseEvent(vx::InputEvent::Type::MouseDown, {x, y});
        e.button = b;
        input(e);
        e.type = vx::InputEvent::Type::MouseUp;
        return input(e);
    }
    std::string row(int y) { return cells().rowText(y); }
    // The characters of n cells from (x, y), with anything outside ASCII as '?'.
    std::string text(int x, int y, int n) {
        std::string s;
        for (int i = x; i < x + n && i < cells().size().w; ++i) {
            char32_t c = cells().at(i, y).ch;
            s += c < 0x80 ? char(c) : '?';
        }
        return s;
    }
    std::string screenText() {
        std::string s;
        for (int y = 0; y < cells().size().h; ++y) s += row(y) + "\n";
        return s;
    }

private:
    vx::HeadlessPresenter* presenter_ = nullptr;
    TestClock* clock_ = nullptr;
    bool opened_ = false;
};

}  // namespace vxtest
