#pragma once
// The terminal's last line of defence: handlers that put the terminal back when the
// process ends any way other than through the presenter (std::exit, a crash, a fatal
// signal), and a self-pipe that turns the signals a session answers into events.
#include <signal.h>
#include <termios.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace vx {

enum class TtySignal { None, Close, Hangup, Resize };

class TtySignalGuard {
public:
    // Installs the handlers. `saved` is applied to `fd`, after the reset sequence is
    // written to it, before the process dies. Null, with `error` set, when a guard is
    // armed already or the self-pipe cannot be made.
    static std::unique_ptr<TtySignalGuard> arm(int fd, const termios& saved, std::string& error);
    ~TtySignalGuard();
    TtySignalGuard(const TtySignalGuard&) = delete;
    TtySignalGuard& operator=(const TtySignalGuard&) = delete;

    // What to write to the terminal before dying; known only once ncurses has started.
    void setReset(std::string_view reset);
    // Readable when a signal is waiting to be taken.
    int wakeFd() const;
    // The signals in the order they came; None when none is waiting. Only the first
    // request to end (SIGTERM, SIGINT) comes this way: any later one ends the process
    // with the signal's default action, the terminal restored.
    TtySignal take();
    // The terminal was restored the proper way: dying now needs no reset.
    void disarm();

    // Writes the reset and applies the saved modes, once. Async-signal-safe.
    static void restoreNow();

private:
    struct Token {};
    struct Previous {
        int signal = 0;
        struct sigaction action {};
        bool replaced = false;
    };
    std::array<Previous, 17> previous_{};

public:
    explicit TtySignalGuard(Token) {}
};

}  // namespace vx
