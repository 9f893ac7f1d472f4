/*
 * Stderr is pointed at a pipe on construction, and release, called directly or by the destructor,
 * restores it and drains the pipe; a second release returns empty text.
 */
#include "stderr_capture.h"

#include <fcntl.h>
#include <unistd.h>

namespace vx {

StderrCapture::StderrCapture() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
    UniqueFd reader(ends[0]), writer(ends[1]);
    UniqueFd saved(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3));
    if (!saved.valid() || ::dup2(writer.get(), STDERR_FILENO) < 0) return;
    saved_ = std::move(saved);
    reader_ = std::move(reader);
}

StderrCapture::~StderrCapture() { release(); }

std::string StderrCapture::release() {
    std::string text;
    if (!saved_.valid()) return text;
    ::dup2(saved_.get(), STDERR_FILENO);
    saved_.reset();
    char buffer[512];
    // The read end is non-blocking, so the loop ends on an empty pipe even if a child process
    // still holds the write end.
    for (ssize_t n; (n = ::read(reader_.get(), buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    reader_.reset();
    return text;
}

void StderrCapture::passOn(const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + at, text.size() - at);
        if (n <= 0) return;
        at += size_t(n);
    }
}

}  // namespace vx
