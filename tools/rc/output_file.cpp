/*
 * Writes the bytes to a sibling file named with an added ".tmp" and renames it over the target
 * only after both the write and the close have succeeded. Until that rename an existing target
 * keeps its old contents.
 */
#include "output_file.h"

#include <cstdio>
#include <memory>
#include <system_error>

namespace vx::rc {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};

}  // namespace

bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(temporary.c_str(), "wb"));
    if (!file) {
        error = "cannot create " + temporary.string();
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Closed by hand because buffered data may fail to reach the disk only now, which the deleter
    // would not report. It is closed after a failed write too, before the file is removed.
    const bool closed = std::fclose(file.release()) == 0;
    std::error_code ec;
    if (!written || !closed) {
        std::filesystem::remove(temporary, ec);
        error = "cannot write " + temporary.string();
        return false;
    }
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        error = "cannot replace " + path.string();
        return false;
    }
    return true;
}

}  // namespace vx::rc
