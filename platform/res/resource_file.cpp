/*
 * Reads and writes the resource container: a header, a directory sorted by type and id, then the
 * data. before() defines that order for both directions: buildResourceFile() sorts by it, parse()
 * refuses a directory that breaks it, and find() relies on it for its binary search. Parsing
 * copies no resource data; the entries are spans into the caller's bytes.
 */
#include "resource_file.h"

#include <algorithm>
#include <string>

#include "byte_reader.h"
#include "byte_writer.h"

namespace vx::res {

namespace {

constexpr std::uint8_t kMagic[4] = {'V', 'X', 'R', 'S'};

bool before(ResourceType ta, std::uint16_t ia, ResourceType tb, std::uint16_t ib) {
    return ta != tb ? ta < tb : ia < ib;
}

std::string describe(ResourceType type, std::uint16_t id) {
    return "type " + std::to_string(static_cast<unsigned>(type)) + " id " + std::to_string(id);
}

}  // namespace

Result<ResourceFile> ResourceFile::parse(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    if (bytes.size() < kResourceFileHeaderSize || !std::equal(kMagic, kMagic + 4, bytes.begin()))
        return fail("not a resource file");
    in.skip(4);
    std::uint16_t version = 0, count = 0;
    in.u16(version);
    in.u16(count);
    if (version != kResourceFileVersion)
        return fail("resource file version " + std::to_string(version) + " is not supported");
    // Checked once for the whole directory, so the reads in the loop need no checks: 3 entries
    // take 36 bytes.
    if (in.remaining() < std::size_t{count} * kResourceDirectoryEntrySize)
        return fail("resource directory runs past the end of the file");

    ResourceFile file;
    file.entries_.reserve(count);
    for (std::uint16_t i = 0; i < count; ++i) {
        std::uint16_t type = 0, id = 0;
        std::uint32_t offset = 0, size = 0;
        in.u16(type);
        in.u16(id);
        in.u32(offset);
        in.u32(size);
        // The number may be one that ResourceType does not list; such entries are kept.
        const ResourceType kind{type};
        // Added in 64 bits because a 32-bit sum could wrap: 0xFFFFFFF0 + 0x20 would come out as
        // 0x10.
        if (std::uint64_t{offset} + size > bytes.size())
            return fail("resource " + describe(kind, id) + " runs past the end of the file");
        if (!file.entries_.empty()) {
            const ResourceEntry& last = file.entries_.back();
            // The order is strict, so a repeated (type, id) fails here too.
            if (!before(last.type, last.id, kind, id))
                return fail("resource directory is out of order at " + describe(kind, id));
        }
        file.entries_.push_back({kind, id, bytes.subspan(offset, size)});
    }
    return file;
}

std::optional<std::span<const std::uint8_t>> ResourceFile::find(ResourceType type, std::uint16_t id) const {
    auto at = std::lower_bound(entries_.begin(), entries_.end(), std::pair{type, id},
                               [](const ResourceEntry& e, const std::pair<ResourceType, std::uint16_t>& key) {
                                   return before(e.type, e.id, key.first, key.second);
                               });
    // lower_bound gives the first entry not before the key, which may be a different resource. A
    // resource of size 0 is still found and yields an empty span, not nullopt.
    if (at == entries_.end() || at->type != type || at->id != id) return std::nullopt;
    return at->data;
}

Result<std::vector<std::uint8_t>> buildResourceFile(std::vector<ResourceData> resources) {
    std::stable_sort(resources.begin(), resources.end(), [](const ResourceData& a, const ResourceData& b) {
        return before(a.type, a.id, b.type, b.id);
    });
    // After the sort, duplicates are neighbours.
    for (std::size_t i = 1; i < resources.size(); ++i) {
        if (resources[i].type == resources[i - 1].type && resources[i].id == resources[i - 1].id)
            return fail("resource " + describe(resources[i].type, resources[i].id) + " is defined twice");
    }
    if (resources.size() > 0xFFFF) return fail("too many resources");

    ByteWriter out;
    out.append(kMagic);
    out.u16(kResourceFileVersion);
    out.u16(static_cast<std::uint16_t>(resources.size()));
    // Two resources of 5 and 7 bytes: the data starts at 8 + 24 = 32, the second resource at 37,
    // and the file ends at 44.
    std::uint64_t offset = kResourceFileHeaderSize + resources.size() * kResourceDirectoryEntrySize;
    for (const ResourceData& r : resources) {
        if (offset + r.bytes.size() > 0xFFFFFFFFu) return fail("resource file exceeds 4 GiB");
        out.u16(static_cast<std::uint16_t>(r.type));
        out.u16(r.id);
        out.u32(static_cast<std::uint32_t>(offset));
        out.u32(static_cast<std::uint32_t>(r.bytes.size()));
        offset += r.bytes.size();
    }
    for (const ResourceData& r : resources) out.append(r.bytes);
    return out.take();
}

}  // namespace vx::res
