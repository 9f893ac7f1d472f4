#pragma once
// Resource type numbers of the platform.
#include <cstdint>

namespace vx::res {

enum class ResourceType : std::uint16_t {
    pointer = 1,  // icons and mouse pointers
    bitmap = 2,
    menu = 3,
    dialog = 4,
    string = 5,
    fontDirectory = 6,
    font = 7,
    acceleratorTable = 8,
    rcData = 9,
    message = 10,
    dialogInclude = 11,
};

// Code page the compiler stores in every template header.
inline constexpr std::uint16_t kCodePage850 = 850;

}  // namespace vx::res
