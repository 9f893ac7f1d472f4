#pragma once
// DOS paths taken apart and normalised in DOS space, before the host is asked anything.
#include <string>
#include <string_view>
#include <vector>

#include "pmdef.h"

namespace vx {

struct DosPath {
    int drive = 0;                   // 0: none given; 1 = A ... 26 = Z; -1: not a letter
    bool absolute = false;           // starts at the drive's root
    bool trailingSeparator = false;  // ends in \ or /, so it names no file
    std::vector<std::string> parts;  // as typed, without empty parts
};

// Both \ and / separate; "X:" in front names a drive.
DosPath parseDosPath(std::string_view text);

// Applies directory parts to `dir` (canonical DOS names from the root): "." stays, ".."
// goes up and fails at the root, anything else must be a valid 8.3 name. Returns 0 or
// ERROR_PATH_NOT_FOUND, leaving `dir` unchanged on failure.
USHORT applyDirectoryParts(std::vector<std::string>& dir, const std::vector<std::string>& parts);

// "DATA\SUB"; empty at the root.
std::string joinDosPath(const std::vector<std::string>& dir);

}  // namespace vx
