/*
 * Opens a regular file beneath a drive's folder and hands out its lines. Data climbs through
 * layers: fill reads blocks into a buffer, peekByte and nextByte take bytes from it, nextChar
 * applies the text rules and getLine collects the characters. They share the buffer positions and
 * ended_, which stops further reads once it is set.
 */
#include "text_reader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "open_beneath.h"

namespace vx {

namespace {

constexpr int kCtrlZ = 0x1A;

}  // namespace

std::unique_ptr<TextReader> TextReader::open(const std::string& root, const std::string& path, bool binary) {
    std::optional<std::string> rel = relativeToRoot(path, root);
    if (!rel) {
        errno = ENOENT;
        return nullptr;
    }
    UniqueFd rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!rootFd.valid()) return nullptr;
    // Non-blocking, so that a pipe on the host cannot hang the program before it is refused.
    UniqueFd fd = openBeneath(rootFd.get(), root, *rel, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0) return nullptr;
    if (!S_ISREG(info.st_mode)) {
        // Closing the file must not take the reason away.
        fd = UniqueFd();
        errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return nullptr;
    }
    ::fcntl(fd.get(), F_SETFL, ::fcntl(fd.get(), F_GETFL) & ~O_NONBLOCK);
    return std::make_unique<TextReader>(std::move(fd), binary);
}

bool TextReader::fill() {
    if (ended_) return false;
    for (;;) {
        ssize_t got = ::read(fd_.get(), buf_.data(), buf_.size());
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ended_ = true;
            return false;
        }
        pos_ = 0;
        len_ = static_cast<size_t>(got);
        return true;
    }
}

int TextReader::peekByte() {
    // Both positions start at 0, so the first call fills the buffer. Bytes are unsigned, 0 to 255,
    // so -1 can only mean the end.
    if (pos_ == len_ && !fill()) return -1;
    return buf_[pos_];
}

int TextReader::nextByte() {
    int b = peekByte();
    if (b >= 0) ++pos_;
    return b;
}

int TextReader::nextChar() {
    int b = nextByte();
    if (binary_) return b;
    if (b == kCtrlZ) {
        ended_ = true;
        // The rest of the buffer must be dropped too, since ended_ is checked only once the buffer
        // is empty.
        pos_ = len_;
        return -1;
    }
    // peekByte may refill the buffer here, so a CR LF split between two blocks is still joined;
    // the CR is already held in b.
    if (b == '\r' && peekByte() == '\n') return nextByte();
    return b;
}

char* TextReader::getLine(char* buf, int n) {
    if (buf == nullptr || n <= 0) return nullptr;
    int i = 0;
    while (i < n - 1) {
        int c = nextChar();
        if (c < 0) break;
        buf[i++] = static_cast<char>(c);
        if (c == '\n') break;
    }
    // With n of 1 there is room only for the zero: the result is an empty string, and nothing is
    // read.
    if (i == 0 && n > 1) return nullptr;
    buf[i] = 0;
    return buf;
}

}  // namespace vx
