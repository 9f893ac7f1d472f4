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

// The first entry parseDriveMap would skip, as one line that says what is allowed; empty when
// every entry is usable. Empty entries (";;", a trailing ';') are allowed.
std::string driveMapError(std::string_view text);

}  // namespace vx
