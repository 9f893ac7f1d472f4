// Input through a presenter on SDL's dummy video driver: events are pushed into SDL's queue
// as the host would put them there.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include <SDL.h>

#include "sdl_presenter.h"

namespace vx {
namespace {

using Type = InputEvent::Type;

// Each test starts with a fresh presenter at scale 1 and an emptied queue. Events pushed into SDL
// come back translated through drain().
class SdlInputTest : public testing::Test {
protected:
    void open(int scale) {
        std::string error;
        SdlOptions options;
        options.scale = scale;
        options.videoDriver = "dummy";
        presenter.reset();  // one at a time: the last to go shuts SDL down
        presenter = SdlPresenter::open(options, error);
        ASSERT_TRUE(presenter) << error;
        // Throws away whatever opening the window queued, so that tests count only the events they
        // push.
        drain();
    }
    void SetUp() override { open(1); }

    // A timeout of 0 makes nextEvent return false as soon as nothing is left, which ends the loop.
    std::vector<InputEvent> drain() {
        std::vector<InputEvent> events;
        InputEvent e;
        while (presenter->nextEvent(e, 0)) events.push_back(e);
        return events;
    }
    // SDL copies the event into its queue, so a test can change its own event and push it again.
    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    static void pushKey(Uint32 type, SDL_Keycode sym, Uint16 mod, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat;
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        e.key.keysym.mod = mod;
        push(e);
    }
    static void pushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays terminated
        // even when cut.
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        push(e);
    }

    std::unique_ptr<SdlPresenter> presenter;
};

// Right Alt is told apart by what it typed: "f" from the F key is the key's own letter, so Alt is
// reported, while "@" from the Q key is another character and arrives without modifiers.
TEST_F(SdlInputTest, EachKeyPressIsOneEventWithTheCharacterItTyped) {
    struct Case {
        const char* what;
        SDL_Keycode sym;
        Uint16 mod;
        const char* text;  // what the layout typed, as the host reports it after the key
        Key key;
        char32_t ch;
        std::uint8_t mods;
    } cases[] = {
        {"letter", SDLK_a, 0, "a", Key::Character, U'a', 0},
        {"shifted letter", SDLK_a, KMOD_LSHIFT, "A", Key::Character, U'A', ModShift},
        {"the layout's shifted digit", SDLK_2, KMOD_LSHIFT, "\"", Key::Character, U'"', ModShift},
        {"a letter beyond ASCII", SDLK_e, 0, "\xC3\xA9", Key::Character, U'\u00E9', 0},
        {"Ctrl types nothing: the key's own letter", SDLK_c, KMOD_LCTRL, nullptr, Key::Character, U'c', ModControl},
        {"Ctrl+Shift keeps the lower-case letter", SDLK_c, KMOD_LCTRL | KMOD_LSHIFT, nullptr, Key::Character, U'c',
         ModControl | ModShift},
        {"Alt with text is a shortcut all the same", SDLK_x, KMOD_LALT, "x", Key::Character, U'x', ModAlt},
        {"right Alt typing the key's letter is Alt", SDLK_f, KMOD_RALT, "f", Key::Character, U'f', ModAlt},
        {"AltGr typing another character", SDLK_q, KMOD_RALT, "@", Key::Character, U'@', 0},
        {"space", SDLK_SPACE, 0, " ", Key::Space, U' ', 0},
        {"keypad Enter", SDLK_KP_ENTER, 0, nullptr, Key::Enter, 0, 0},
        {"keypad 7 without Num Lock", SDLK_KP_7, 0, nullptr, Key::Home, 0, 0},
        {"keypad 7 with Num Lock", SDLK_KP_7, KMOD_NUM, "7", Key::Character, U'7', 0},
        {"F12", SDLK_F12, 0, nullptr, Key::F12, 0, 0},
        {"Alt alone", SDLK_LALT, KMOD_LALT, nullptr, Key::Alt, 0, ModAlt},
        {"Delete", SDLK_DELETE, KMOD_LSHIFT, nullptr, Key::Delete, 0, ModShift},
    };
    for (const Case& c : cases) {
        pushKey(SDL_KEYDOWN, c.sym, c.mod);
        // The text must be queued before draining, as the presenter joins it to the key press
        // ahead of it. The pair then counts as one event.
        if (c.text) pushText(c.text);
        auto events = drain();
        ASSERT_EQ(events.size(), 1u) << c.what;
        EXPECT_EQ(events[0].type, Type::KeyDown) << c.what;
        EXPECT_EQ(events[0].key, c.key) << c.what;
        EXPECT_EQ(events[0].ch, c.ch) << c.what;
        EXPECT_EQ(events[0].mods, c.mods) << c.what;
    }
}

// Four pushes give three events, because the text joins the repeated press. The release has no
// text of its own, yet still carries the letter.
TEST_F(SdlInputTest, RepeatAndReleaseCarryTheKey) {
    pushKey(SDL_KEYDOWN, SDLK_b, 0, true);
    pushText("b");
    pushKey(SDL_KEYUP, SDLK_b, 0);
    pushKey(SDL_KEYUP, SDLK_LEFT, 0);
    auto events = drain();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_TRUE(events[0].repeat);
    EXPECT_EQ(events[1].type, Type::KeyUp);
    EXPECT_EQ(events[1].key, Key::Character);
    EXPECT_EQ(events[1].ch, U'b');
    EXPECT_EQ(events[2].type, Type::KeyUp);
    EXPECT_EQ(events[2].key, Key::Left);
}

TEST_F(SdlInputTest, ComposedTextArrivesOnItsOwnAfterADeadKey) {
    // The press yields no event of its own; only its release is reported.
    pushKey(SDL_KEYDOWN, 0xB4, 0);  // acute accent, a dead key: no text yet
    pushKey(SDL_KEYUP, 0xB4, 0);
    // These five bytes of UTF-8 hold two characters, of two and three bytes, and each arrives as a
    // separate KeyDown.
    pushText("\xC3\xA1\xE2\x82\xAC");  // an input method commits two characters at once
    auto events = drain();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::KeyUp);
    EXPECT_EQ(events[1].ch, U'\u00E1');
    EXPECT_EQ(events[2].ch, U'\u20AC');
    EXPECT_EQ(events[2].type, Type::KeyDown);
}

// Six events go in and three come out: the repeated position, the unsupported button and the
// sideways wheel are dropped.
TEST_F(SdlInputTest, MouseIsReportedInScreenPixels) {
    open(2);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 200, e.motion.y = 100;
    push(e);
    e.motion.x = 201, e.motion.y = 101;  // the same screen pixel at scale 2
    push(e);
    // The members of SDL_Event share storage, so it is zeroed before another kind of event is
    // filled in.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    // Odd coordinates round down at scale 2: 41 and 61 become 20 and 30.
    e.button.x = 41, e.button.y = 61;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_X1;  // no such button here
    push(e);
    e = {};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = 2;
    // A flipped direction reverses the sign, so 2 is reported as -2.
    e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    e.wheel.mouseX = 10, e.wheel.mouseY = 12;
    push(e);
    e.wheel.y = 0;  // sideways only
    e.wheel.x = 1;
    push(e);

    auto events = drain();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::MouseMove);
    EXPECT_EQ(events[0].pos, (Point{100, 50}));
    EXPECT_EQ(events[1].type, Type::MouseDown);
    EXPECT_EQ(events[1].button, MouseButton::Right);
    EXPECT_EQ(events[1].pos, (Point{20, 30}));
    EXPECT_EQ(events[2].type, Type::Wheel);
    EXPECT_EQ(events[2].wheel, -2);
    EXPECT_EQ(events[2].pos, (Point{5, 6}));
}

// Quitting the application and closing the window both arrive as CloseRequest, in the order they
// were pushed.
TEST_F(SdlInputTest, QuitCloseAndFocusLoss) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    push(e);
    e = {};
    e.type = SDL_WINDOWEVENT;
    // Window events name their window by id, here the presenter's own.
    e.window.windowID = SDL_GetWindowID(presenter->window());
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    push(e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(e);
    auto events = drain();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].type, Type::CloseRequest);
    EXPECT_EQ(events[1].type, Type::CloseRequest);
    EXPECT_EQ(events[2].type, Type::FocusLost);
}

TEST_F(SdlInputTest, WaitingEndsEmptyWhenNothingComes) {
    InputEvent e;
    EXPECT_FALSE(presenter->nextEvent(e, 20));
    // Restoring twice must do no harm, and afterwards even a wait with a timeout of -1 has to end
    // with false instead of blocking.
    presenter->restore();
    presenter->restore();
    EXPECT_FALSE(presenter->nextEvent(e, -1));
}

}  // namespace
}  // namespace vx
