#pragma once
// Which host folder each drive letter stands for.
#include <string>
#include <string_view>
#include <vector>

namespace vx {

struct DriveMapping {
    int drive;  // 1 = A
    std::string hostRoot;
};

// "C=/home/ann/vx;A=/media/stick": entries separated by ';', letters in either case, a later
// entry for a letter wins, relative folders count from `workingDir`, malformed entries are
// skipped. Without any usable entry, C: is `workingDir`.
std::vector<DriveMapping> parseDriveMap(std::string_view text, const std::string& workingDir);

}  // namespace vx
