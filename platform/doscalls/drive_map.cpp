#include "drive_map.h"

#include <algorithm>

namespace vx {

std::vector<DriveMapping> parseDriveMap(std::string_view text, const std::string& workingDir) {
    std::vector<DriveMapping> map;
    while (!text.empty()) {
        size_t end = text.find(';');
        std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (entry.size() < 3 || entry[1] != '=') continue;
        char letter = entry[0];
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
        if (letter < 'A' || letter > 'Z') continue;
        std::string root(entry.substr(2));
        if (root.front() != '/') root = workingDir + "/" + root;
        int drive = letter - 'A' + 1;
        std::erase_if(map, [drive](const DriveMapping& m) { return m.drive == drive; });
        map.push_back({drive, std::move(root)});
    }
    if (map.empty()) map.push_back({3, workingDir});
    std::sort(map.begin(), map.end(), [](const DriveMapping& a, const DriveMapping& b) { return a.drive < b.drive; });
    return map;
}

}  // namespace vx
