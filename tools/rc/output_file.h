#pragma once
// Writes a build output whole or not at all, so that an interrupted or failed run never leaves
// a half-written file that a later build would take for up to date.
#include <filesystem>
#include <string>
#include <string_view>

namespace vx::rc {

bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace vx::rc
