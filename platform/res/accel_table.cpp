/*
 * Converts accelerator tables between bytes and AccelTableData, with the same field order both
 * ways, so a built table parses back to equal entries.
 */
#include "accel_table.h"

#include <string>

#include "byte_reader.h"
#include "byte_writer.h"

namespace vx::res {

Result<AccelTableData> parseAccelTable(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    std::uint16_t count = 0;
    AccelTableData table;
    if (!in.u16(count) || !in.u16(table.codepage)) return fail("accelerator table header cut short");
    // Extra bytes fail as well as missing ones: a count of 7 needs exactly 42 more. After this
    // check the reads below cannot run short, so their results are ignored.
    if (in.remaining() != std::size_t{count} * kAccelEntrySize)
        return fail("accelerator table of " + std::to_string(bytes.size()) + " bytes does not hold " +
                    std::to_string(count) + " entries");
    table.entries.resize(count);
    for (AccelEntry& e : table.entries) {
        in.u16(e.flags);
        in.u16(e.key);
        in.u16(e.command);
    }
    return table;
}

Result<std::vector<std::uint8_t>> buildAccelTable(const AccelTableData& table) {
    // The count field has 16 bits; a larger number would wrap in the cast below.
    if (table.entries.size() > 0xFFFF) return fail("too many accelerators");
    ByteWriter out;
    out.u16(static_cast<std::uint16_t>(table.entries.size()));
    out.u16(table.codepage);
    for (const AccelEntry& e : table.entries) {
        out.u16(e.flags);
        out.u16(e.key);
        out.u16(e.command);
    }
    return out.take();
}

}  // namespace vx::res
