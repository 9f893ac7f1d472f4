#pragma once
// What a host folder holds, by name in sorted order: what a test expects a save to leave.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vxtest {

inline std::vector<std::string> hostNames(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace vxtest
