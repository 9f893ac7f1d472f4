#pragma once
// Writes a host file in text mode (LF becomes CR LF) without ever destroying what was there:
// the text goes to a temporary file beside the target, which replaces the target only when
// every write, the fsync and the close have succeeded.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace vx {

class TextWriter {
    struct Key {
        explicit Key() = default;
    };

public:
    // `path` is where the file is to be, in a canonical folder. `listed` says whether the
    // kernel found it in that folder; a name it did not find must not exist on the host
    // (a link leading out of the drive, say). Null when the target exists and is not a
    // writable plain file, or nothing can be written there.
    static std::unique_ptr<TextWriter> open(const std::string& path, bool listed);

    // Only open() makes writers.
    TextWriter(Key, UniqueFd fd, std::string target, std::string temp);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    // A writer dropped without close() leaves the target as it was.
    ~TextWriter();

    // False once any write has failed.
    bool put(std::string_view text);
    // False when anything failed; the target then holds what it held before (unless the
    // folder took no temporary file and the target had to be written in place).
    bool close();

private:
    bool flush();
    void discard();

    UniqueFd fd_;
    std::string target_;
    std::string temp_;  // empty when writing in place
    std::array<char, 4096> buf_{};
    size_t len_ = 0;
    bool failed_ = false;
};

}  // namespace vx
