#pragma once
// The files vxrc writes beside the resource file: a C++ source that embeds it in a program,
// and a make-style dependency file for the build.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vx::rc {

// Defines vx_module_resources and vx_module_resources_size (module_resources.h).
std::string embeddedResourcesSource(std::span<const std::uint8_t> resourceFile);

// "target: dependency ..." with spaces in names escaped.
std::string dependencyFile(const std::string& target, const std::vector<std::string>& dependencies);

}  // namespace vx::rc
