// Presenting through SDL's dummy video driver, whose window surface is plain memory to read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <SDL.h>

#include "sdl_presenter.h"
#include "scoped_env.h"

namespace vx {
namespace {

std::unique_ptr<SdlPresenter> openDummy(int scale, Size screen = {640, 480}) {
    std::string error;
    SdlOptions options;
    options.screen = screen;
    options.scale = scale;
    options.videoDriver = "dummy";
    auto p = SdlPresenter::open(options, error);
    EXPECT_TRUE(p) << error;
    return p;
}

// The window's pixel at (x, y) as 0x00RRGGBB, whatever the window surface's format.
Rgb shown(SDL_Window* window, int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    Uint32 v = 0;
    std::memcpy(&v, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel,
                s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return Rgb(r) << 16 | Rgb(g) << 8 | b;
}

void pump(SdlPresenter& p) {
    InputEvent e;
    while (p.nextEvent(e, 0)) {}
}

TEST(SdlPresent, TheFirstPresentShowsTheWholeScreenWhateverItsDamage) {
    auto p = openDummy(2);
    ASSERT_TRUE(p);
    EXPECT_STREQ(SDL_GetWindowTitle(p->window()), "Vexolan");
    RasterSurface screen({640, 480});
    screen.fill(screen.bounds(), 0x336699);
    screen.setPixel(639, 479, 0xFF0000);
    p->present(screen, Region{});
    int w, h;
    SDL_GetWindowSize(p->window(), &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 960);
    EXPECT_EQ(shown(p->window(), 0, 0), 0x336699u);
    EXPECT_EQ(shown(p->window(), 1277, 957), 0x336699u);
    EXPECT_EQ(shown(p->window(), 1278, 958), 0xFF0000u);
    EXPECT_EQ(shown(p->window(), 1279, 959), 0xFF0000u);
}

TEST(SdlPresent, LaterPresentsCopyOnlyTheDamage) {
    auto p = openDummy(2);
    ASSERT_TRUE(p);
    RasterSurface screen({640, 480});
    p->present(screen, screen.damaged());
    screen.clearDamage();
    screen.fill({10, 10, 20, 20}, 0x00FF00);
    const Region painted = screen.damaged();
    screen.fill({100, 100, 110, 110}, 0x0000FF);  // drawn but left out of the damage
    p->present(screen, painted);
    EXPECT_EQ(shown(p->window(), 20, 20), 0x00FF00u);
    EXPECT_EQ(shown(p->window(), 39, 39), 0x00FF00u);
    EXPECT_EQ(shown(p->window(), 40, 40), 0u);
    EXPECT_EQ(shown(p->window(), 200, 200), 0u);
}

TEST(SdlPresent, AWindowTheHostMadeLargerShowsTheScreenCentred) {
    auto p = openDummy(2);
    ASSERT_TRUE(p);
    RasterSurface screen({640, 480});
    screen.fill(screen.bounds(), 0xABCDEF);
    p->present(screen, screen.damaged());
    SDL_SetWindowSize(p->window(), 1300, 1000);
    pump(*p);  // the size change repaints from the last surface shown
    EXPECT_EQ(shown(p->window(), 9, 20), 0u);
    EXPECT_EQ(shown(p->window(), 10, 20), 0xABCDEFu);
    EXPECT_EQ(shown(p->window(), 1289, 979), 0xABCDEFu);
    EXPECT_EQ(shown(p->window(), 1290, 980), 0u);

    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10 + 2 * 30, e.button.y = 20 + 2 * 40;
    SDL_PushEvent(&e);
    InputEvent event;
    ASSERT_TRUE(p->nextEvent(event, 0));
    EXPECT_EQ(event.pos, (Point{30, 40}));
}

TEST(SdlPresent, AResizedSurfaceResizesTheWindow) {
    auto p = openDummy(1);
    ASSERT_TRUE(p);
    RasterSurface screen({640, 480});
    p->present(screen, screen.damaged());
    screen.resize({800, 600});
    screen.fill(screen.bounds(), 0x123456);
    p->present(screen, Region{{0, 0, 1, 1}});
    pump(*p);
    int w, h;
    SDL_GetWindowSize(p->window(), &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(shown(p->window(), 799, 599), 0x123456u);
}

TEST(SdlPresent, TitleAndIconAndAlarmWithOrWithoutSound) {
    auto p = openDummy(1);
    ASSERT_TRUE(p);
    p->setTitle(std::string_view("Files - C:\\ \xC3\xA9tat extra", 17));
    EXPECT_STREQ(SDL_GetWindowTitle(p->window()), "Files - C:\\ \xC3\xA9tat");
    const std::uint32_t icon[4] = {0xFFFF0000, 0x00000000, 0x8000FF00, 0xFF0000FF};
    p->setIcon(icon, 2, 2);

    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    p->alarm(440, 50);
    p->alarm(20000, 50);  // beyond what the device can play: held below half its rate
    InputEvent e;
    EXPECT_FALSE(p->nextEvent(e, 0));
    p.reset();

    auto silent = openDummy(1);
    ASSERT_TRUE(silent);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    silent->alarm(440, 50);
    silent->alarm(440, 50);
}

// Sets (or with null, removes) an environment variable for the life of the object.
TEST(SdlPresent, TheDeviceHasTheScreenSizeAskedFor) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ScopedEnv screen("PM_SCREEN", "800x600");
    std::string error;
    auto device = openSdlDevice(error);
    ASSERT_TRUE(device) << error;
    EXPECT_EQ(device->name, "sdl");
    EXPECT_EQ(device->surface->kind(), Surface::Kind::Raster);
    EXPECT_EQ(device->surface->size(), (Size{800, 600}));
}

TEST(SdlPresent, NoDisplayIsAnErrorNotAnInvisibleWindow) {
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);
    ScopedEnv x("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string error;
    EXPECT_FALSE(SdlPresenter::open({}, error));
    EXPECT_NE(error.find("cannot open a window"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace vx
