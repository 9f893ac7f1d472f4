/*
 * Answers questions about host paths, some from the text alone and some by asking the system.
 * insideRoot compares only text, so both paths must have gone through realPath first, or a link or
 * ".." could mislead it.
 */
#include "host_files.h"

#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>

namespace vx {

std::optional<std::string> realPath(const std::string& path) {
    char buf[PATH_MAX];
    if (::realpath(path.c_str(), buf) == nullptr) return std::nullopt;
    return std::string(buf);
}

bool insideRoot(std::string_view path, std::string_view root) {
    // "/" already ends in the separator that the general test expects after the root.
    if (root == "/") return !path.empty() && path.front() == '/';
    if (path.size() < root.size() || path.substr(0, root.size()) != root) return false;
    // The next character must be a slash, or root "/home/ann" would also take in "/home/annex".
    return path.size() == root.size() || path[root.size()] == '/';
}

std::string joinHost(const std::string& dir, std::string_view name) {
    std::string out = dir;
    if (out.empty() || out.back() != '/') out.push_back('/');
    out.append(name);
    return out;
}

bool isSaveTemporary(std::string_view name) {
    if (name.substr(0, kSaveTemporaryPrefix.size()) != kSaveTemporaryPrefix) return false;
    name.remove_prefix(kSaveTemporaryPrefix.size());
    std::size_t digits = 0;
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
    // The 7 is the dash and six characters: "123-aB3xYz" has 3 + 7 = 10.
    if (digits == 0 || digits + 7 != name.size() || name[digits] != '-') return false;
    for (char c : name.substr(digits + 1))
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

bool hostWritable(const std::string& path, const struct stat& info) {
    if (::access(path.c_str(), W_OK) != 0) return false;
    return ::geteuid() != 0 || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

}  // namespace vx
