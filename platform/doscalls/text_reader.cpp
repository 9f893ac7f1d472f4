#include "text_reader.h"

#include <cerrno>

namespace vx {

namespace {

constexpr int kCtrlZ = 0x1A;

}  // namespace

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
        pos_ = len_;
        return -1;
    }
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
    if (i == 0 && n > 1) return nullptr;
    buf[i] = 0;
    return buf;
}

}  // namespace vx
