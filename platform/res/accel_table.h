#pragma once
// The platform's accelerator table (resource type 8), little-endian:
//   u16 count, u16 codepage, then count entries of u16 flags, u16 key, u16 command.
// The program's table: 4 + 7 * 6 = 46 bytes.
#include <cstdint>
#include <span>
#include <vector>

#include "resource_types.h"
#include "result.h"

namespace vx::res {

inline constexpr std::size_t kAccelHeaderSize = 4;
inline constexpr std::size_t kAccelEntrySize = 6;

struct AccelEntry {
    std::uint16_t flags = 0;  // AF_ bits: the key's kind (char, virtual key, scan code) and shift state
    std::uint16_t key = 0;
    std::uint16_t command = 0;

    bool operator==(const AccelEntry&) const = default;
};

struct AccelTableData {
    std::uint16_t codepage = kCodePage850;
    std::vector<AccelEntry> entries;
};

// The size must be exactly what the count says.
Result<AccelTableData> parseAccelTable(std::span<const std::uint8_t> bytes);
Result<std::vector<std::uint8_t>> buildAccelTable(const AccelTableData& table);

}  // namespace vx::res
