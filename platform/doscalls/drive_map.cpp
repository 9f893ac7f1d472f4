#include "drive_map.h"

#include <sys/stat.h>

#include <algorithm>

namespace vx {

namespace {

// "C=folder" with a letter in either case and a folder that is not empty; 1 = A.
bool parseEntry(std::string_view entry, int& drive) {
    if (entry.size() < 3 || entry[1] != '=') return false;
    char letter = entry[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return false;
    drive = letter - 'A' + 1;
    return true;
}

// Splits off the next entry of a map.
std::string_view nextEntry(std::string_view& text) {
    size_t end = text.find(';');
    std::string_view entry = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    return entry;
}

}  // namespace

std::vector<DriveMapping> parseDriveMap(std::string_view text, const std::string& workingDir) {
    std::vector<DriveMapping> map;
    while (!text.empty()) {
        std::string_view entry = nextEntry(text);
        int drive = 0;
        if (!parseEntry(entry, drive)) continue;
        std::string root(entry.substr(2));
        if (root.front() != '/') root = workingDir + "/" + root;
        std::erase_if(map, [drive](const DriveMapping& m) { return m.drive == drive; });
        map.push_back({drive, std::move(root)});
    }
    if (map.empty()) map.push_back({3, workingDir});
    std::sort(map.begin(), map.end(), [](const DriveMapping& a, const DriveMapping& b) { return a.drive < b.drive; });
    return map;
}

std::string driveMapError(std::string_view text) {
    while (!text.empty()) {
        std::string_view entry = nextEntry(text);
        int drive = 0;
        if (entry.empty()) continue;
        if (!parseEntry(entry, drive))
            return "PM_DRIVES entry '" + std::string(entry) +
                   "': allowed are LETTER=FOLDER entries separated by ';', like C=/home/ann/vx;A=/media/stick";
        // A drive on a folder that is not there would fail every file operation on it later,
        // each with a message that does not say why. Relative folders are taken from the
        // folder the program starts in, which is the current one while settings are checked.
        const std::string folder(entry.substr(2));
        struct stat st {};
        if (::stat(folder.c_str(), &st) != 0)
            return "PM_DRIVES entry '" + std::string(entry) + "': the folder " + folder +
                   " does not exist; allowed are LETTER=FOLDER entries of existing folders";
        if (!S_ISDIR(st.st_mode))
            return "PM_DRIVES entry '" + std::string(entry) + "': " + folder +
                   " is not a folder; allowed are LETTER=FOLDER entries of existing folders";
    }
    return {};
}

}  // namespace vx
