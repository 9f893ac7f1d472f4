#pragma once
// Runs a child process on a pseudo-terminal and reads what it shows through libvterm, as a
// user's terminal would. The child reports what it receives as lines on a pipe.
#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <functional>
#include <string>
#include <string_view>

#include "geometry.h"

namespace vx::test {

class PtySession {
public:
    // `child` runs in the forked process with the write end of the report pipe; its
    // result is the child's exit status.
    PtySession(Size size, const std::function<int(int reportFd)>& child);
    ~PtySession();
    PtySession(const PtySession&) = delete;
    PtySession& operator=(const PtySession&) = delete;

    pid_t pid() const { return pid_; }
    void send(std::string_view bytes);
    void resize(Size size);

    // Feeds the child's output to the emulator until `done` holds; false on timeout.
    bool pumpUntil(const std::function<bool()>& done, int timeoutMs = 5000);
    // The next line the child reported, or "" on timeout.
    std::string nextReport(int timeoutMs = 5000);
    // Waits for the child to end; its wait status, or -1 on timeout.
    int waitExit(int timeoutMs = 5000);

    std::string rowText(int row) const;
    VTermScreenCell cell(int x, int y) const;
    // "i238" for a palette colour, "#404040" for a direct one.
    std::string colourName(VTermColor colour) const;
    const std::string& output() const { return output_; }
    // The terminal's modes as the child left them.
    termios modes() const;

private:
    bool pumpOnce(int timeoutMs);

    pid_t pid_ = -1;
    int master_ = -1;
    int slave_ = -1;
    int reports_ = -1;
    std::string pendingReports_;
    std::string output_;
    VTerm* vterm_ = nullptr;
    VTermScreen* screen_ = nullptr;
    bool exited_ = false;
    int status_ = 0;
};

// Line reporting for the child side.
void report(int fd, std::string_view line);

}  // namespace vx::test
