#pragma once
// The dialog-include record (resource type 11): the file name of the header that defines the
// dialog and control ids, zero-terminated, for dialog-editing tools. Nothing at run time uses it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "result.h"

namespace vx::res {

Result<std::string> parseDialogInclude(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> buildDialogInclude(std::string_view headerName);

}  // namespace vx::res
