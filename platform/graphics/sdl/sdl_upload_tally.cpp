/*
 * Running totals of window pixels are kept in memory, and at the end of each present, if a path
 * was configured, they replace the contents of a small one-line text file.
 */
#include "sdl_upload_tally.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace vx {

UploadTally::UploadTally() {
    if (const char* path = std::getenv("PM_BENCH_UPLOADS"); path && *path) {
        path_ = path;
        partPath_ = path_ + ".part";
    }
}

void UploadTally::presented() {
    ++counts_.presents;
    if (path_.empty()) return;
    char line[128];
    const int n = std::snprintf(line, sizeof line, "presents %llu updated %llu copied %llu\n",
                                static_cast<unsigned long long>(counts_.presents),
                                static_cast<unsigned long long>(counts_.updated),
                                static_cast<unsigned long long>(counts_.copied));
    // Written whole over the last, so that a reader sees one line or the one before.
    const int fd = ::open(partPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // A short write or failed close leaves the previous totals in place; the partial file is
    // truncated at the next present.
    const bool whole = ::write(fd, line, std::size_t(n)) == n;
    if (::close(fd) == 0 && whole) std::rename(partPath_.c_str(), path_.c_str());
}

}  // namespace vx
