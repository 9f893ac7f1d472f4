#pragma once
// Writes a host file in text mode (LF becomes CR LF) without ever destroying what was there:
// the text goes to a temporary file beside the target, which replaces the target only when
// every write, the fsync and the close have succeeded. Everything happens beneath a
// descriptor of the drive's folder, so that no link swapped in can lead the save out of it.
#include <sys/types.h>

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
    // `path` is where the file is to be, inside `root`, the drive's canonical folder.
    // `listed` says whether the kernel found it in its folder; a name it did not find must not
    // exist on the host (a link leading out of the drive, say). Null when the target exists
    // and is not a writable plain file, leads out of `root`, or nothing can be written there.
    // Temporaries that killed saves left in the target's folder are removed first.
    static std::unique_ptr<TextWriter> open(const std::string& root, const std::string& path, bool listed);

    // Only open() makes writers.
    TextWriter(Key, UniqueFd fd, UniqueFd folder, std::string target, std::string temp);
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;
    // A writer dropped without close() leaves the target as it was.
    ~TextWriter();

    // False once any write has failed.
    bool put(std::string_view text);
    // False when anything failed; the target then holds what it held before (unless the
    // folder took no temporary file and the target had to be written in place: see
    // docs/saving.md).
    bool close();

private:
    bool flush();
    void discard();

    UniqueFd fd_;
    UniqueFd folder_;     // the folder that holds the target
    std::string target_;  // its name there
    std::string temp_;    // the temporary's name there; empty when writing in place
    std::array<char, 4096> buf_{};
    size_t len_ = 0;
    off_t written_ = 0;
    bool failed_ = false;
};

}  // namespace vx
