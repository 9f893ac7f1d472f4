// The hooks a session's environment asks for, around any presenter.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cell_surface.h"
#include "headless_presenter.h"
#include "raster_surface.h"
#include "session_hooks.h"

namespace vx {
namespace {

// Wraps a HeadlessPresenter in the HookedPresenter under test and keeps a way to reach the inner
// one, so that a test can push input beneath the hooks and count the frames that get through.
struct Hooked {
    explicit Hooked(SessionHooks hooks) {
        auto inner = std::make_unique<HeadlessPresenter>();
        // Taken before the move, which leaves inner null.
        headless = inner.get();
        presenter = std::make_unique<HookedPresenter>(std::move(inner), std::move(hooks));
    }
    // Not owned: ownership went into presenter, so use it only while that lives.
    HeadlessPresenter* headless;
    std::unique_ptr<HookedPresenter> presenter;
};

InputEvent keyDown() {
    InputEvent e;
    e.type = InputEvent::Type::KeyDown;
    e.key = Key::Enter;
    return e;
}

TEST(SessionHooks, FirstFrameEndsTheSessionOnlyOnceAFrameWasShown) {
    Hooked h({"", true});
    CellSurface s({4, 2});
    h.headless->push(keyDown());
    InputEvent e;
    ASSERT_TRUE(h.presenter->nextEvent(e, 0));
    EXPECT_EQ(e.type, InputEvent::Type::KeyDown);  // input before the first frame passes through
    h.presenter->present(s, s.damaged());
    EXPECT_EQ(h.headless->presents(), 1);
    // A key is waiting again, yet the next call gives Finished: once a frame was shown, the end
    // takes precedence over queued input.
    h.headless->push(keyDown());
    ASSERT_TRUE(h.presenter->nextEvent(e, 0));
    EXPECT_EQ(e.type, InputEvent::Type::Finished);
}

TEST(SessionHooks, WithoutFirstFrameEndInputPassesThroughAfterFrames) {
    Hooked h({"", false});
    CellSurface s({4, 2});
    h.presenter->present(s, s.damaged());
    h.headless->push(keyDown());
    InputEvent e;
    ASSERT_TRUE(h.presenter->nextEvent(e, 0));
    EXPECT_EQ(e.type, InputEvent::Type::KeyDown);
    // The one key was all there was: no Finished follows it.
    EXPECT_FALSE(h.presenter->nextEvent(e, 0));
}

// Reads the bytes unchanged, so line ends are compared as written. A file that cannot be opened
// gives an empty string.
std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(SessionHooks, ScreenshotFollowsEveryFrameAndLeavesNoPartFile) {
    // The process id keeps test runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("vx_shot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto cells = dir / "screen.txt", pixels = dir / "screen.png";
    {
        Hooked h({cells.string(), false});
        CellSurface s({4, 2});
        s.put(0, 0, U'A', 0xFFFFFF);
        h.presenter->present(s, s.damaged());
        // Each row ends in a newline and its trailing blanks are dropped, so the empty second row
        // is a bare newline.
        EXPECT_EQ(fileText(cells), "A\n\n");
        s.put(1, 1, U'B', 0xFFFFFF);
        h.presenter->present(s, s.damaged());
        // The new frame replaces the file instead of being added to it, and the blank before B
        // stays because it is not trailing.
        EXPECT_EQ(fileText(cells), "A\n B\n");
    }
    {
        Hooked h({pixels.string(), false});
        RasterSurface s({8, 4});
        h.presenter->present(s, s.damaged());
        // A PNG file starts with the byte 0x89, and the three letters follow it.
        EXPECT_EQ(fileText(pixels).substr(1, 3), "PNG");
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "screen.txt.part"));
    EXPECT_FALSE(std::filesystem::exists(dir / "screen.png.part"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vx
