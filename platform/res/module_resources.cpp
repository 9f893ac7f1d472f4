#include "module_resources.h"

// Weak, so that a program linked without resources still links; the symbols are then null.
extern "C" {
extern const unsigned char vx_module_resources[] __attribute__((weak));
extern const unsigned long vx_module_resources_size __attribute__((weak));
}

namespace vx::res {

std::span<const std::uint8_t> moduleResources() {
    if (&vx_module_resources_size == nullptr || vx_module_resources == nullptr) return {};
    return {reinterpret_cast<const std::uint8_t*>(vx_module_resources), vx_module_resources_size};
}

}  // namespace vx::res
