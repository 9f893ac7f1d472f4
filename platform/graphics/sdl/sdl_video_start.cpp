#include "sdl_video_start.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "display_probe.h"
#include "sdl_compose_locale.h"
#include "stderr_capture.h"

namespace vx {

namespace {

// About a second and a half in all: long enough for a burst of starts to drain.
constexpr std::array retryDelaysMs{25, 50, 100, 200, 400, 800};

// With no display SDL settles for a driver that shows nothing; that is only wanted when asked for.
bool settledForNoDisplay() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current ? current : "";
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

std::string namedDisplays() {
    std::string named;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == 0) continue;
        named += (named.empty() ? "" : " and ") + std::string(name) + "=" + value;
    }
    return named;
}

// Why no window: the display's silence if it has gone quiet, else that it turned us away and
// what its libraries said of it.
std::string failure(const std::string& complaint) {
    std::string why = graphicalDisplayProblem();
    if (!why.empty()) return why;
    why = "the graphical display " + namedDisplays() + " answers but refused the connection";
    if (!complaint.empty()) why += ": " + complaint;
    return why;
}

}  // namespace

std::string firstComplaint(const std::string& written) {
    constexpr size_t longest = 160;
    std::string line;
    for (size_t at = 0; at < written.size() && line.empty();) {
        size_t end = written.find('\n', at);
        if (end == std::string::npos) end = written.size();
        for (size_t i = at; i < end && line.size() < longest; ++i) {
            const unsigned char c = static_cast<unsigned char>(written[i]);
            // A display's reasons are ASCII; anything else (an escape, a C1 control) is not ours to
            // pass to the user's terminal.
            if ((c == ' ' || c == '\t') && line.empty()) continue;
            if (c >= 0x20 && c < 0x7f) line += char(c);
            else if (c == '\t') line += ' ';
            else if (c >= 0x80) line += '?';
        }
        while (!line.empty() && line.back() == ' ') line.pop_back();
        at = end + 1;
    }
    return line;
}

SdlSubsystem startSdlVideo(std::string& said, std::string& error) {
    for (size_t attempt = 0;; ++attempt) {
        StderrCapture capture;
        SdlSubsystem video;
        {
            LatinComposeLocale composeLocale;
            video = SdlSubsystem(SDL_INIT_VIDEO);
        }
        const std::string written = capture.release();
        if (video && !settledForNoDisplay()) {
            said = written;
            return video;
        }
        const bool explicitDriver = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
        if (!video && explicitDriver) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            const std::string complaint = firstComplaint(written);
            if (!complaint.empty()) error += " (" + complaint + ")";
            return {};
        }
        video.release();
        // A display whose socket is silent will not answer later; one that answers may.
        if (attempt == retryDelaysMs.size() || !graphicalDisplayProblem().empty()) {
            error = "cannot open a window: " + failure(firstComplaint(written));
            return {};
        }
        ::usleep(useconds_t(retryDelaysMs[attempt]) * 1000);
    }
}

}  // namespace vx
