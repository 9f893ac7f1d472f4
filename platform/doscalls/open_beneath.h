#pragma once
// Host files opened inside a drive's folder and nowhere else. A path is resolved and opened
// in one step beneath a descriptor of the folder, so a link swapped in between a listing and
// an open cannot lead out of the drive; links that stay inside keep working.
#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "unique_fd.h"

namespace vx {

// `path` (absolute) relative to `root` (canonical), or nothing when it does not lie in it.
std::optional<std::string> relativeToRoot(std::string_view path, std::string_view root);

// Opens `rel` beneath `rootFd`, the open folder `root`: openat2 with RESOLVE_BENEATH where
// the kernel has it, else the walk below. Invalid with errno set when it fails, EXDEV when
// the path or a link on it leads out of the folder.
UniqueFd openBeneath(int rootFd, const std::string& root, std::string_view rel, int flags, mode_t mode = 0);

// The same, one component at a time with O_NOFOLLOW, following a link only once its text is
// known to lead to a place inside the folder. What openBeneath falls back on.
UniqueFd walkBeneath(int rootFd, const std::string& root, std::string_view rel, int flags, mode_t mode = 0);

// Where a file that `rel` names really lives, beneath `rootFd`: the folder that holds it
// (opened for reading) and its name there, links on the way and at the end followed.
struct PlaceBeneath {
    UniqueFd folder;
    std::string name;  // a plain name, and no link when it exists
    bool viaLink = false;  // `rel` itself named a link
};
std::optional<PlaceBeneath> placeBeneath(int rootFd, const std::string& root, std::string_view rel);

}  // namespace vx
