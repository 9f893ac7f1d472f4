/*
 * Splits a typed path into drive, flags and raw parts, then applies such parts to a directory held
 * as a list of names. Parsing checks no names; applyDirectoryParts does that through
 * canonicalDosName, and joinDosPath turns the list back into text.
 */
#include "dos_path.h"

#include <optional>

#include "cp850.h"
#include "dos_names.h"
#include "doscalls.h"

namespace vx {

DosPath parseDosPath(std::string_view text) {
    DosPath path;
    if (text.size() >= 2 && text[1] == ':') {
        unsigned char letter = cp850Upper(static_cast<unsigned char>(text[0]));
        path.drive = (letter >= 'A' && letter <= 'Z') ? letter - 'A' + 1 : -1;
        text.remove_prefix(2);
    }
    const auto isSeparator = [](char c) { return c == '\\' || c == '/'; };
    path.absolute = !text.empty() && isSeparator(text.front());
    // The drive prefix is gone by now, so "C:\" is both absolute and trailing, and has no parts.
    path.trailingSeparator = !text.empty() && isSeparator(text.back());
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = start;
        while (end < text.size() && !isSeparator(text[end])) ++end;
        // Doubled separators leave an empty stretch, which is dropped: "\DATA\\SUB" gives DATA and
        // SUB.
        if (end > start) path.parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return path;
}

USHORT applyDirectoryParts(std::vector<std::string>& dir, const std::vector<std::string>& parts) {
    // Work on a copy, because a later part can fail after earlier ones have been applied.
    std::vector<std::string> result = dir;
    for (const std::string& part : parts) {
        if (part == ".") continue;
        if (part == "..") {
            if (result.empty()) return ERROR_PATH_NOT_FOUND;
            result.pop_back();
            continue;
        }
        std::optional<std::string> name = canonicalDosName(part);
        if (!name) return ERROR_PATH_NOT_FOUND;
        result.push_back(std::move(*name));
    }
    dir = std::move(result);
    return NO_ERROR;
}

std::string joinDosPath(const std::vector<std::string>& dir) {
    std::string out;
    for (const std::string& part : dir) {
        if (!out.empty()) out.push_back('\\');
        out += part;
    }
    return out;
}

}  // namespace vx
