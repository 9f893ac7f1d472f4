/*
 * Finds out whether a display named in the environment can be reached by connecting to its socket
 * and dropping the connection at once; nothing is sent. The X name is split into host and number
 * and leads to a Unix socket or to TCP, the Wayland name to a Unix socket. One display that
 * answers is enough. A failure on the way, from a malformed name to a refused connection, counts
 * as no answer from that display.
 */
#include "display_probe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "unique_fd.h"

namespace vx {

namespace {

// A path socket, or with `abstract` Linux's abstract name of that path (X servers listen on both).
bool unixSocketAnswers(std::string_view path, bool abstract) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const size_t offset = abstract ? 1 : 0;
    // One byte is kept free, so that a path keeps the closing zero the zeroed addr supplies: of
    // the 108 bytes in sun_path a path may fill 107.
    if (path.size() + offset >= sizeof addr.sun_path) return false;
    std::memcpy(addr.sun_path + offset, path.data(), path.size());
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) return false;
    // An abstract name is every byte the length covers, zeros included, so the length stops at the
    // last character; the full struct size would name another socket.
    const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + offset + path.size());
    return ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&addr), len) == 0;
}

// A TCP display (ssh -X forwards localhost:10): connected within a second, or not at all.
bool tcpAnswers(const std::string& host, int port) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool answered = false;
    for (addrinfo* a = found; a && !answered; a = a->ai_next) {
        UniqueFd fd(::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol));
        if (fd.get() < 0) continue;
        if (::connect(fd.get(), a->ai_addr, a->ai_addrlen) == 0) {
            answered = true;
        } else if (errno == EINPROGRESS) {
            pollfd p{fd.get(), POLLOUT, 0};
            int soError = 0;
            socklen_t len = sizeof soError;
            // Writable only means that the attempt has ended, well or badly; SO_ERROR tells which.
            // A timeout gives 0 from poll, and so no answer.
            answered = ::poll(&p, 1, 1000) == 1 &&
                       ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0;
        }
    }
    ::freeaddrinfo(found);
    return answered;
}

// "[host]:number[.screen]", as X clients read DISPLAY.
bool xDisplayAnswers(std::string_view display) {
    // The last colon parts host from number: localhost:10.0 gives localhost and 10, and so port
    // 6010.
    const size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return false;
    const std::string host(display.substr(0, colon));
    std::string_view number = display.substr(colon + 1);
    number = number.substr(0, number.find('.'));
    if (number.empty() || number.size() > 5 || number.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    const int n = std::atoi(std::string(number).c_str());
    if (host.empty() || host == "unix") {
        const std::string path = "/tmp/.X11-unix/X" + std::string(number);
        return unixSocketAnswers(path, true) || unixSocketAnswers(path, false);
    }
    return tcpAnswers(host, 6000 + n);
}

bool waylandDisplayAnswers(std::string_view name) {
    // An absolute name is the socket's own path and needs no XDG_RUNTIME_DIR.
    if (!name.empty() && name.front() == '/') return unixSocketAnswers(name, false);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == 0) return false;
    return unixSocketAnswers(std::string(runtime) + "/" + std::string(name), false);
}

}  // namespace

std::string graphicalDisplayProblem() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool haveX = x && *x, haveWayland = wayland && *wayland;
    if (!haveX && !haveWayland) return "no graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    // X is asked first, and Wayland only when X is unset or silent.
    if ((haveX && xDisplayAnswers(x)) || (haveWayland && waylandDisplayAnswers(wayland))) return {};
    std::string named;
    if (haveX) named = std::string("DISPLAY=") + x;
    if (haveWayland) named += (named.empty() ? "" : " and ") + std::string("WAYLAND_DISPLAY=") + wayland;
    return "the graphical display " + named + " does not answer";
}

}  // namespace vx
