#pragma once
// Compiles a resource script into a resource file (resource_file.h).
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "diagnostic.h"
#include "result.h"

namespace vx::rc {

struct CompileOptions {
    std::filesystem::path script;
    std::vector<std::filesystem::path> includeDirs;
    std::vector<std::pair<std::string, std::string>> defines;  // -D NAME=VALUE, after the built-in names
};

struct Compilation {
    std::vector<std::uint8_t> resourceFile;
    std::vector<std::string> dependencies;  // every file read, the script first
};

res::Result<Compilation, Diagnostic> compileScript(const CompileOptions& options);

}  // namespace vx::rc
