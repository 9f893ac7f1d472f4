#pragma once
// Reads a host file in text mode: CR LF becomes LF, a lone CR stays, Ctrl-Z ends the file.
// In binary mode every byte is read as it is.
#include <array>
#include <memory>
#include <string>

#include "unique_fd.h"

namespace vx {

class TextReader {
public:
    explicit TextReader(UniqueFd fd, bool binary = false) : fd_(std::move(fd)), binary_(binary) {}

    // The plain file at `path`, inside `root` (the drive's canonical folder), opened beneath
    // it so that no link swapped in can lead out; null for anything else.
    static std::unique_ptr<TextReader> open(const std::string& root, const std::string& path, bool binary = false);

    // As fgets: at most n - 1 characters, stopping after a line feed; null when none was read.
    // A read error ends the file.
    char* getLine(char* buf, int n);

private:
    int nextByte();
    int peekByte();
    int nextChar();
    bool fill();

    UniqueFd fd_;
    bool binary_ = false;
    std::array<unsigned char, 4096> buf_{};
    size_t pos_ = 0;
    size_t len_ = 0;
    bool ended_ = false;
};

}  // namespace vx
