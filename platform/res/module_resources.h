#pragma once
// The resources compiled into the program itself (module handle 0). vx_add_resources() in
// tools/rc/VxResources.cmake embeds them; a program without resources gets an empty span.
#include <cstdint>
#include <span>

namespace vx::res {

std::span<const std::uint8_t> moduleResources();

}  // namespace vx::res
