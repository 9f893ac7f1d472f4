#pragma once
// The resource file: what vxrc writes and the window system loads resources from, either read
// from disk or embedded in the executable (module_resources.h).
//
// Layout, little-endian, no padding:
//   offset 0   char[4]  magic "VXRS"
//          4   u16      format version, 1
//          6   u16      number of resources n
//          8   n directory entries of 12 bytes each:
//                u16 type, u16 id, u32 offset of the data from the file's start, u32 size
//   8 + 12n    the resources' data, in directory order
// The directory is sorted by type, then id; a (type, id) pair occurs at most once.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "resource_types.h"
#include "result.h"

namespace vx::res {

inline constexpr std::uint16_t kResourceFileVersion = 1;
inline constexpr std::size_t kResourceFileHeaderSize = 8;
inline constexpr std::size_t kResourceDirectoryEntrySize = 12;

struct ResourceEntry {
    ResourceType type;
    std::uint16_t id;
    std::span<const std::uint8_t> data;
};

class ResourceFile {
public:
    // A view: the bytes must outlive the ResourceFile and the spans it hands out.
    static Result<ResourceFile> parse(std::span<const std::uint8_t> bytes);

    const std::vector<ResourceEntry>& entries() const { return entries_; }
    std::optional<std::span<const std::uint8_t>> find(ResourceType type, std::uint16_t id) const;

private:
    std::vector<ResourceEntry> entries_;
};

struct ResourceData {
    ResourceType type;
    std::uint16_t id;
    std::vector<std::uint8_t> bytes;
};

// Sorts the resources into directory order; a (type, id) given twice is an error.
Result<std::vector<std::uint8_t>> buildResourceFile(std::vector<ResourceData> resources);

}  // namespace vx::res
