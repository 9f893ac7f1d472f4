/*
 * Keeps the table that owns the open text files; find and take match a handle by its address
 * alone, so a stale or foreign pointer is compared but never dereferenced.
 */
#include "open_files.h"

#include <algorithm>

namespace vx {

DOSFILE* OpenFiles::add(std::unique_ptr<DOSFILE> file) {
    files_.push_back(std::move(file));
    return files_.back().get();
}

DOSFILE* OpenFiles::find(const DOSFILE* handle) const {
    for (const auto& f : files_)
        if (f.get() == handle) return f.get();
    return nullptr;
}

std::unique_ptr<DOSFILE> OpenFiles::take(const DOSFILE* handle) {
    auto it = std::find_if(files_.begin(), files_.end(), [handle](const auto& f) { return f.get() == handle; });
    if (it == files_.end()) return nullptr;
    std::unique_ptr<DOSFILE> file = std::move(*it);
    files_.erase(it);
    return file;
}

}  // namespace vx
