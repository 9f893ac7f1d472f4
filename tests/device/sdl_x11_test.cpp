// The sdl device on a real X server (Xvfb in CI); skipped where no display is reachable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include <SDL.h>

#include "sdl_presenter.h"

namespace vx {
namespace {

// SetUp opens a presenter for each test, and it closes with the fixture. A skip or a fatal failure
// in SetUp keeps the test body from running, so the bodies use presenter without checking it.
class SdlX11Test : public testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) GTEST_SKIP() << "no X display";
        std::string error;
        SdlOptions options;
        options.videoDriver = "x11";
        presenter = SdlPresenter::open(options, error);
        ASSERT_TRUE(presenter) << error;
    }
    // The timeout bounds each wait, not the whole call: it returns after the first wait that
    // brings no event, with the events in the order they came.
    std::vector<InputEvent> drain(int timeoutMs) {
        std::vector<InputEvent> events;
        InputEvent e;
        while (presenter->nextEvent(e, timeoutMs)) events.push_back(e);
        return events;
    }
    std::unique_ptr<SdlPresenter> presenter;
};

TEST_F(SdlX11Test, OpensAtTheLargestScaleTheDisplayHoldsAndShowsTheScreen) {
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    const int scale = chooseScale({640, 480}, {usable.w, usable.h});
    if (usable.w == 1024 && usable.h == 768) {
        EXPECT_EQ(scale, 1);
    }
    EXPECT_EQ(presenter->scale(), scale);
    int w, h;
    SDL_GetWindowSize(presenter->window(), &w, &h);
    EXPECT_EQ(w, 640 * scale);
    EXPECT_EQ(h, 480 * scale);
    // The window manager may resize and maximise it, but not below the least screen.
    EXPECT_NE(SDL_GetWindowFlags(presenter->window()) & SDL_WINDOW_RESIZABLE, 0u);
    SDL_GetWindowMinimumSize(presenter->window(), &w, &h);
    EXPECT_EQ(w, kSmallestScreen.w * scale);
    EXPECT_EQ(h, kSmallestScreen.h * scale);
    SDL_GetWindowSize(presenter->window(), &w, &h);
    EXPECT_STREQ(SDL_GetWindowTitle(presenter->window()), "Vexolan");

    // The second fill starts at (600, 440), so (599, 439) is the last pixel on the diagonal with
    // the first colour and (639, 479) has the second. At scale 2 these are read at (1198, 878) and
    // (1279, 959).
    RasterSurface screen({640, 480});
    screen.fill(screen.bounds(), 0x204080);
    screen.fill({600, 440, 640, 480}, 0xF0E0D0);
    presenter->present(screen, screen.damaged());
    // SDL owns this surface, so it is not freed here.
    SDL_Surface* shown = SDL_GetWindowSurface(presenter->window());
    ASSERT_TRUE(shown);
    // Rows are pitch bytes apart, which may be more than the width times 4. SDL_GetRGB applies the
    // surface's own channel order, so the result is 0xRRGGBB whatever the display's layout.
    auto at = [&](int x, int y) {
        Uint32 v;
        std::memcpy(&v, static_cast<Uint8*>(shown->pixels) + y * shown->pitch + x * 4, 4);
        Uint8 r, g, b;
        SDL_GetRGB(v, shown->format, &r, &g, &b);
        return Rgb(r) << 16 | Rgb(g) << 8 | b;
    };
    // Has to hold before at() is called, since at() steps and copies four bytes for each pixel.
    ASSERT_EQ(shown->format->BytesPerPixel, 4);
    EXPECT_EQ(at(0, 0), 0x204080u);
    EXPECT_EQ(at(599 * scale, 439 * scale), 0x204080u);
    EXPECT_EQ(at(640 * scale - 1, 480 * scale - 1), 0xF0E0D0u);
}

TEST_F(SdlX11Test, AKeyWithItsTextIsOneCharacterAndQuitIsACloseRequest) {
    // Without this the arrival events would be counted among the pushed ones.
    drain(50);  // the window's own arrival: mapping, exposure, focus
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = SDLK_k;
    e.key.keysym.scancode = SDL_SCANCODE_K;
    e.key.keysym.mod = KMOD_LSHIFT;
    // SDL copies the event into its queue, so e can be cleared and used again for the next one.
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "K");
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);

    auto events = drain(50);
    // The host may still be telling of the pointer and focus; only the keyboard counts here.
    std::erase_if(events, [](const InputEvent& ev) {
        return ev.type == InputEvent::Type::MouseMove || ev.type == InputEvent::Type::FocusLost;
    });
    // Three events went in: the key press and its text come out as one KeyDown. Its character is
    // the text's capital K, not the lower-case key symbol, and the shift comes from the key press.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::KeyDown);
    EXPECT_EQ(events[0].key, Key::Character);
    EXPECT_EQ(events[0].ch, U'K');
    EXPECT_EQ(events[0].mods, ModShift);
    EXPECT_EQ(events[1].type, InputEvent::Type::CloseRequest);
}

}  // namespace
}  // namespace vx
