/*
 * Runs graphicalDisplayProblem against sockets the test opens itself, so that no real display is
 * needed. An X and a Wayland socket listen first and stay open for the whole table; each case then
 * points the environment variables at a live or a dead one and asks for the problem. An empty
 * answer means a display was found, otherwise the text has to contain the case's words. The
 * variables go back to their old values after each case.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "display_probe.h"

namespace vx {
namespace {

// Sets (or with null, removes) an environment variable for the life of the object.
class EnvSetting {
public:
    EnvSetting(const char* name, const char* value) : name_(name) {
        // Copied, because setenv may invalidate the pointer from getenv. An empty optional means
        // the variable was unset, which differs from set but empty.
        if (const char* old = std::getenv(name)) saved_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~EnvSetting() { saved_ ? ::setenv(name_, saved_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

// A listening Unix socket, at a path or (abstract) under Linux's abstract name of it.
class Listener {
public:
    Listener(const std::string& path, bool abstract) : fd_(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const size_t offset = abstract ? 1 : 0;
        std::memcpy(addr.sun_path + offset, path.data(), path.size());
        // An abstract name starts after a zero byte and has no terminator, so the length must be
        // exact: trailing zeros would become part of the name.
        const auto len = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size());
        // Nobody calls accept; a client's connect already succeeds once it waits in the queue.
        listening_ = ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) == 0 && ::listen(fd_, 4) == 0;
    }
    ~Listener() { ::close(fd_); }
    bool listening() const { return listening_; }

private:
    int fd_;
    bool listening_ = false;
};

TEST(DisplayProbe, SaysWhichDisplayDoesNotAnswerAndFindsOnesThatDo) {
    // Derived from the process id to keep parallel runs apart: 12345 gives display :52345, with
    // :52346 as the one that is gone.
    const std::string number = std::to_string(40000 + ::getpid() % 20000);
    Listener x("/tmp/.X11-unix/X" + number, true);
    ASSERT_TRUE(x.listening());
    const auto dir = std::filesystem::temp_directory_path() / ("vx_probe_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Listener wayland((dir / "wayland-7").string(), false);
    ASSERT_TRUE(wayland.listening());
    const std::string live = ":" + number, liveScreen = live + ".0", gone = ":" + std::to_string(std::stoi(number) + 1);
    const std::string goneProblem = "the graphical display DISPLAY=" + gone + " does not answer";

    struct Case {
        const char* display;
        const char* wayland;
        const char* problem;  // null: the display answers
    } cases[] = {
        {nullptr, nullptr, "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {"", "", "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {live.c_str(), nullptr, nullptr},
        {liveScreen.c_str(), nullptr, nullptr},
        {gone.c_str(), nullptr, goneProblem.c_str()},
        {"no display at all", nullptr, "DISPLAY=no display at all does not answer"},
        {":12345678", nullptr, "does not answer"},
        // An ssh -X forward that is gone: nothing listens on TCP port 6000 + 4711.
        {"localhost:4711", nullptr, "DISPLAY=localhost:4711 does not answer"},
        {nullptr, "wayland-7", nullptr},
        {gone.c_str(), "wayland-7", nullptr},
        {gone.c_str(), "wayland-8", "DISPLAY=:"},
        {nullptr, "wayland-8", "WAYLAND_DISPLAY=wayland-8 does not answer"},
    };
    // A bare name such as wayland-7 is looked up in this directory.
    EnvSetting runtime("XDG_RUNTIME_DIR", dir.c_str());
    for (const Case& c : cases) {
        EnvSetting d("DISPLAY", c.display), w("WAYLAND_DISPLAY", c.wayland);
        const std::string problem = graphicalDisplayProblem();
        const std::string name = std::string(c.display ? c.display : "-") + " / " + (c.wayland ? c.wayland : "-");
        if (c.problem == nullptr) {
            EXPECT_EQ(problem, "") << name;
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << name << ": " << problem;
            EXPECT_EQ(problem.find('\n'), std::string::npos);
        }
    }
    // Closing a Unix socket leaves its file behind, so the directory is removed with it.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vx
