// Presenting through SDL's dummy video driver, whose window surface is plain memory to read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include <SDL.h>

#include "graphics_module.h"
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

// The next event that is not the host's own chatter (the pointer, the keyboard focus).
std::optional<InputEvent> nextReport(SdlPresenter& p) {
    InputEvent e;
    while (p.nextEvent(e, 0))
        if (e.type != InputEvent::Type::MouseMove && e.type != InputEvent::Type::FocusLost) return e;
    return std::nullopt;
}

// The host resizes or maximises the window: the screen becomes what the window holds whole at
// the same scale, centred, with a black margin of what is left over; the window is never made
// smaller than the least screen.
TEST(SdlPresent, TheHostsWindowSizeMakesTheScreen) {
    struct Case {
        int scale;
        Size window, screen;
        Point origin;
    } cases[] = {
        {2, {1300, 1000}, {650, 500}, {0, 0}},
        {3, {1925, 1445}, {641, 481}, {1, 1}},
        {2, {1279, 961}, {639, 480}, {0, 0}},
        {1, {200, 100}, {320, 240}, {0, 0}},  // held at the least
        {2, {300, 900}, {320, 450}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.w << "x" << c.window.h << " at " << c.scale);
        auto p = openDummy(c.scale);
        ASSERT_TRUE(p);
        RasterSurface screen({640, 480});
        p->present(screen, screen.damaged());
        SDL_SetWindowSize(p->window(), c.window.w, c.window.h);
        std::optional<InputEvent> e = nextReport(*p);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->type, InputEvent::Type::Resize);
        EXPECT_EQ(e->size, c.screen);
        EXPECT_EQ(p->screen(), c.screen);
        EXPECT_FALSE(nextReport(*p));

        screen.resize(c.screen);
        screen.fill(screen.bounds(), 0x336699);
        p->present(screen, Region{{0, 0, 1, 1}});
        int w, h;
        SDL_GetWindowSize(p->window(), &w, &h);
        const Point last{c.origin.x + c.screen.w * c.scale - 1, c.origin.y + c.screen.h * c.scale - 1};
        EXPECT_EQ(shown(p->window(), c.origin.x, c.origin.y), 0x336699u);
        EXPECT_EQ(shown(p->window(), last.x, last.y), 0x336699u);
        if (c.origin.x > 0) {
            EXPECT_EQ(shown(p->window(), c.origin.x - 1, c.origin.y), 0u);
        }
        if (last.x + 1 < w) {
            EXPECT_EQ(shown(p->window(), last.x + 1, last.y), 0u);
        }
        if (last.y + 1 < h) {
            EXPECT_EQ(shown(p->window(), last.x, last.y + 1), 0u);
        }

        // A mouse position maps onto the new screen.
        SDL_Event click{};
        click.type = SDL_MOUSEBUTTONDOWN;
        click.button.button = SDL_BUTTON_LEFT;
        click.button.x = c.origin.x + c.scale * (c.screen.w - 1), click.button.y = c.origin.y;
        SDL_PushEvent(&click);
        e = nextReport(*p);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->pos, (Point{c.screen.w - 1, 0}));
    }
}

// Between the Resize it reports and the next present the program may put its screen elsewhere:
// an exposure then reads nothing of the pixels shown last; a window grown by less than a scale
// step keeps its screen, which is shown centred again at once.
TEST(SdlPresent, AfterAResizeNothingIsReadUntilTheNextPresent) {
    auto p = openDummy(3);
    ASSERT_TRUE(p);
    RasterSurface screen({640, 480});
    screen.fill(screen.bounds(), 0x112233);
    p->present(screen, screen.damaged());
    SDL_SetWindowSize(p->window(), 1922, 1442);
    EXPECT_FALSE(nextReport(*p));
    EXPECT_EQ(shown(p->window(), 0, 0), 0u);
    EXPECT_EQ(shown(p->window(), 1, 1), 0x112233u);
    EXPECT_EQ(shown(p->window(), 1920, 1440), 0x112233u);
    EXPECT_EQ(shown(p->window(), 1921, 1441), 0u);

    SDL_SetWindowSize(p->window(), 1500, 1200);
    std::optional<InputEvent> e = nextReport(*p);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, InputEvent::Type::Resize);
    screen.fill(screen.bounds(), 0xFF0000);  // not presented
    SDL_Event expose{};
    expose.type = SDL_WINDOWEVENT;
    expose.window.event = SDL_WINDOWEVENT_EXPOSED;
    expose.window.windowID = SDL_GetWindowID(p->window());
    SDL_PushEvent(&expose);
    EXPECT_FALSE(nextReport(*p));
    EXPECT_NE(shown(p->window(), 10, 10), 0xFF0000u);
    screen.resize(e->size);
    screen.fill(screen.bounds(), 0x00FF00);
    p->present(screen, Region{});
    EXPECT_EQ(shown(p->window(), 10, 10), 0x00FF00u);
    EXPECT_EQ(shown(p->window(), 1499, 1199), 0x00FF00u);
}

// The program's screen is of another size than the window holds: shown at the same scale in the
// window as the host left it, centred or cut; the window keeps its size.
TEST(SdlPresent, AScreenOfAnotherSizeIsShownInTheWindowAsItIs) {
    auto p = openDummy(1);
    ASSERT_TRUE(p);
    RasterSurface screen({640, 480});
    p->present(screen, screen.damaged());
    screen.resize({320, 240});
    screen.fill(screen.bounds(), 0x123456);
    p->present(screen, Region{{0, 0, 1, 1}});
    pump(*p);
    int w, h;
    SDL_GetWindowSize(p->window(), &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(shown(p->window(), 159, 119), 0u);
    EXPECT_EQ(shown(p->window(), 160, 120), 0x123456u);
    EXPECT_EQ(shown(p->window(), 479, 359), 0x123456u);
    EXPECT_EQ(shown(p->window(), 480, 360), 0u);
    screen.resize({800, 600});
    screen.fill(screen.bounds(), 0x654321);
    p->present(screen, Region{});
    EXPECT_EQ(shown(p->window(), 0, 0), 0x654321u);
    EXPECT_EQ(shown(p->window(), 639, 479), 0x654321u);
}

// The screen drawn into the window surface the presenter lends, as the program draws it.
struct LentScreen {
    RasterSurface screen{Size{}};
    LentPixels lent;
    bool take(SdlPresenter& p) {
        if (!p.lendPixels(lent)) return false;
        screen.drawInto(lent.pixels, lent.pitch, lent.size);
        screen.resize(lent.size);
        return true;
    }
};

std::uint64_t updated(const SdlPresenter& p) { return p.uploads().updated; }

// At scale 1 the screen is drawn straight into the window surface: a present copies nothing and
// hands SDL only the damage. Scaled, the screen keeps its own pixels.
TEST(SdlPresent, AtScaleOneTheScreenIsDrawnIntoTheWindowSurface) {
    auto p = openDummy(1);
    ASSERT_TRUE(p);
    LentScreen s;
    ASSERT_TRUE(s.take(*p));
    EXPECT_EQ(s.lent.size, (Size{640, 480}));
    EXPECT_EQ(static_cast<const void*>(s.screen.data()), SDL_GetWindowSurface(p->window())->pixels);
    s.screen.fill(s.screen.bounds(), 0x336699);
    p->present(s.screen, s.screen.damaged());
    EXPECT_EQ(updated(*p), 640u * 480u);
    s.screen.clearDamage();
    s.screen.fill({10, 10, 20, 30}, 0x00FF00);
    s.screen.move({0, 0, 640, 100}, 0, 1);
    p->present(s.screen, s.screen.damaged());
    s.screen.clearDamage();
    EXPECT_EQ(p->uploads().copied, 0u);
    EXPECT_EQ(updated(*p), 640u * 480u + 640u * 100u);
    EXPECT_EQ(shown(p->window(), 10, 11), 0x00FF00u);
    EXPECT_EQ(shown(p->window(), 10, 10), 0x336699u);
    EXPECT_EQ(p->uploads().presents, 2u);

    auto scaled = openDummy(2);
    ASSERT_TRUE(scaled);
    LentPixels none;
    EXPECT_FALSE(scaled->lendPixels(none));
}

// SDL makes a new window surface for a new size and frees the one lent: the presenter reports a
// Resize, to the same size too, before anything can draw into the freed pixels, and lends the new.
TEST(SdlPresent, ANewWindowSurfaceIsLentAgainAfterTheResizeItReports) {
    auto p = openDummy(1);
    ASSERT_TRUE(p);
    LentScreen s;
    ASSERT_TRUE(s.take(*p));
    p->present(s.screen, s.screen.damaged());
    s.screen.clearDamage();

    SDL_SetWindowSize(p->window(), 700, 500);
    // Drawn and presented before the presenter hears of the new size: SDL refuses to show it,
    // and the pixels drawn into are still the ones lent.
    s.screen.fill({0, 0, 5, 5}, 0xFF0000);
    p->present(s.screen, s.screen.damaged());
    s.screen.clearDamage();
    std::optional<InputEvent> e = nextReport(*p);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, InputEvent::Type::Resize);
    EXPECT_EQ(e->size, (Size{700, 500}));
    ASSERT_TRUE(s.take(*p));
    EXPECT_EQ(s.lent.size, (Size{700, 500}));
    EXPECT_EQ(static_cast<const void*>(s.screen.data()), SDL_GetWindowSurface(p->window())->pixels);
    s.screen.fill(s.screen.bounds(), 0x123456);
    p->present(s.screen, s.screen.damaged());
    EXPECT_EQ(shown(p->window(), 699, 499), 0x123456u);
    EXPECT_EQ(p->uploads().copied, 0u);

    pump(*p);  // to the end of SDL's poll of the events before
    SDL_Event sized{};
    sized.type = SDL_WINDOWEVENT;
    sized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    sized.window.windowID = SDL_GetWindowID(p->window());
    sized.window.data1 = 700;
    sized.window.data2 = 500;
    ASSERT_EQ(SDL_PushEvent(&sized), 1) << SDL_GetError();
    e = nextReport(*p);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->type, InputEvent::Type::Resize);
    EXPECT_EQ(e->size, (Size{700, 500}));
}

// The program's side: its screen is drawn into the window's pixels from the start, is emptied for
// the resize the desktop makes when a Resize comes, and draws into its own when the window goes.
TEST(SdlPresent, TheProgramsScreenFollowsThePixelsTheModuleLends) {
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    ScopedEnv size("PM_SCREEN", "640x480");
    std::string error;
    LoadedGraphics graphics = loadGraphicsModule(error);
    ASSERT_TRUE(graphics.module) << error;
    std::unique_ptr<Device> device = openWindowDevice(graphics, error);
    ASSERT_TRUE(device) << error;
    auto& screen = static_cast<RasterSurface&>(*device->surface);
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; !window && id < 64; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_TRUE(window);
    EXPECT_EQ(screen.size(), (Size{640, 480}));
    EXPECT_EQ(static_cast<const void*>(screen.data()), SDL_GetWindowSurface(window)->pixels);
    screen.fill(screen.bounds(), 0x445566);
    device->presenter->present(screen, screen.damaged());
    screen.clearDamage();
    EXPECT_EQ(shown(window, 639, 479), 0x445566u);

    SDL_SetWindowSize(window, 660, 490);
    InputEvent e;
    bool resized = false;
    while (!resized && device->presenter->nextEvent(e, 0)) resized = e.type == InputEvent::Type::Resize;
    ASSERT_TRUE(resized);
    EXPECT_EQ(screen.size(), (Size{}));
    screen.resize(e.size);
    EXPECT_EQ(static_cast<const void*>(screen.data()), SDL_GetWindowSurface(window)->pixels);
    screen.fill(screen.bounds(), 0x778899);
    device->presenter->present(screen, screen.damaged());
    screen.clearDamage();
    EXPECT_EQ(shown(window, 659, 489), 0x778899u);

    device->presenter->restore();
    EXPECT_NE(static_cast<const void*>(screen.data()), nullptr);
    EXPECT_EQ(screen.size(), (Size{660, 490}));
    screen.fill(screen.bounds(), 0x112233);  // into its own pixels: the window's are gone
    EXPECT_EQ(screen.pixel(659, 489), 0x112233u);
    device.reset();
}

// Scaled, the screen keeps its own pixels; the moves it made are made again in the window and only
// what was drawn after them is scaled into it, to the same picture as scaling all of it.
TEST(SdlPresent, ScaledTheMovesAreMadeInTheWindowAndOnlyWhatWasDrawnIsCopied) {
    auto p = openDummy(2, {64, 48});
    ASSERT_TRUE(p);
    RasterSurface screen({64, 48});
    screen.recordMoves(true);
    for (int y = 0; y < 48; ++y) screen.fill({0, y, 64, y + 1}, Rgb(0x010203 * y + 0x100000));
    p->present(screen, screen.damaged());
    screen.clearDamage();
    const std::uint64_t copiedBefore = p->uploads().copied;

    screen.move({4, 4, 40, 40}, 0, -1);
    screen.fill({4, 39, 40, 40}, 0xFFFFFF);
    screen.move({0, 0, 64, 48}, 3, 2);  // a second move carries the row drawn before it
    screen.fill({0, 0, 3, 48}, 0x0000FF);
    p->present(screen, screen.damaged());
    screen.clearDamage();
    EXPECT_EQ(p->uploads().copied - copiedBefore, (36u + 3u * 48u) * 4u);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 128; ++x)
            ASSERT_EQ(shown(p->window(), x, y), screen.pixel(x / 2, y / 2)) << x << "," << y;

    // Drawn without a move: copied as before.
    screen.fill({0, 0, 2, 2}, 0x00FF00);
    p->present(screen, screen.damaged());
    EXPECT_EQ(shown(p->window(), 3, 3), 0x00FF00u);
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
