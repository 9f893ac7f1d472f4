// The default 640x480 screen, pixel for pixel: checksums of whole frames of the program's main
// window, its menu, its dialogs and a message box with the test font. The look's measures
// follow the system font; at the 12-pixel font of this screen they are the ones these frames
// were first taken with, and every pixel must stay where it was.
#include <cstdint>

#include "program_fixture.h"
#include "raster_surface.h"

namespace {

using vx::Key;
using Kind = vxtest::HeadlessDesktop::Kind;

// FNV-1a over every pixel, row after row.
std::uint64_t screenSum(const vx::RasterSurface& s) {
    std::uint64_t h = 1469598103934665603ull;
    const std::uint32_t* px = s.data();
    for (std::size_t i = 0, n = std::size_t(s.size().w) * s.size().h; i < n; ++i) {
        h = (h ^ px[i]) * 1099511628211ull;
    }
    return h;
}

class RasterFramesTest : public ScratchDriveTest {
protected:
    void SetUp() override {
        ScratchDriveTest::SetUp();
        start(Kind::Raster, {640, 480});
    }

    // Brings up a modal session with `trigger`; at each wait for input the screen's checksum
    // is taken and the next keys of `script` are given; when it runs out, Esc until it ends.
    std::vector<std::uint64_t> during(const std::function<void()>& trigger, std::vector<std::vector<Key>> script) {
        std::vector<std::uint64_t> sums;
        std::size_t next = 0;
        hd->presenter().onIdle = [&](vx::HeadlessPresenter& p) {
            if (next <= script.size()) sums.push_back(screenSum(hd->raster()));
            if (next < script.size()) {
                for (Key k : script[next]) p.push(vxtest::keyEvent(k));
            } else {
                p.push(vxtest::keyEvent(Key::Escape));
            }
            ++next;
        };
        trigger();
        hd->presenter().onIdle = nullptr;
        return sums;
    }
    void post(USHORT msg, USHORT id) {
        WinPostMsg(hwndClient, msg, MPFROMSHORT(id), 0);
        hd->pump();
    }
};

TEST_F(RasterFramesTest, TheDefaultScreenIsPixelForPixelWhatItWas) {
    struct Scene {
        const char* name;
        std::vector<std::uint64_t> sums;
        std::vector<std::uint64_t> expected;
    };
    hd->pump();
    std::vector<Scene> scenes;
    scenes.push_back({"main window", {screenSum(hd->raster())}, {0x4b241f0dbe78f0e9}});
    scenes.push_back({"menu bar, then the Background pull-down with its check",
                      during([&] { hd->key(Key::F10); }, {{Key::Right, Key::Down}}),
                      {0xf53784fe56081d06, 0xeb041e7ebe6c9071}});
    scenes.push_back({"About", during([&] { post(WM_COMMAND, IDM_ABOUT); }, {}), {0x8981068344f25123}});
    scenes.push_back({"help notice", during([&] { post(WM_HELP, 0); }, {}), {0x93a15b3a18716f79}});
    scenes.push_back({"file dialog", during([&] { post(WM_COMMAND, IDM_OPEN); }, {}), {0x022f58a6f420038c}});
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(s.sums.size(), s.expected.size());
        for (std::size_t i = 0; i < s.sums.size(); ++i)
            EXPECT_EQ(s.sums[i], s.expected[i]) << "frame " << i << ": 0x" << std::hex << s.sums[i];
    }
}

}  // namespace
