/*
 * Converts the record between its bytes and a file name, one zero-terminated string.
 */
#include "dialog_include.h"

#include "byte_reader.h"
#include "byte_writer.h"

namespace vx::res {

Result<std::string> parseDialogInclude(std::span<const std::uint8_t> bytes) {
    ByteReader in(bytes);
    std::string name;
    // Bytes after the first zero fail too, so the name always fills the record.
    if (!in.cstring(name) || in.remaining() != 0) return fail("dialog include is not one zero-terminated name");
    return name;
}

std::vector<std::uint8_t> buildDialogInclude(std::string_view headerName) {
    ByteWriter out;
    out.cstring(headerName);
    return out.take();
}

}  // namespace vx::res
