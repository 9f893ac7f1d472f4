#pragma once
// The text files a program has open; a handle not in the table is refused, never followed.
#include <algorithm>
#include <memory>
#include <vector>

#include "dosio.h"
#include "text_reader.h"
#include "text_writer.h"

struct _DOSFILE {
    std::unique_ptr<vx::TextReader> reader;  // one of the two is set
    std::unique_ptr<vx::TextWriter> writer;
};

namespace vx {

class OpenFiles {
public:
    DOSFILE* add(std::unique_ptr<DOSFILE> file) {
        files_.push_back(std::move(file));
        return files_.back().get();
    }
    // The open file behind a handle, or null for a stale or foreign one.
    DOSFILE* find(const DOSFILE* handle) const {
        for (const auto& f : files_)
            if (f.get() == handle) return f.get();
        return nullptr;
    }
    std::unique_ptr<DOSFILE> take(const DOSFILE* handle) {
        auto it = std::find_if(files_.begin(), files_.end(), [handle](const auto& f) { return f.get() == handle; });
        if (it == files_.end()) return nullptr;
        std::unique_ptr<DOSFILE> file = std::move(*it);
        files_.erase(it);
        return file;
    }

private:
    std::vector<std::unique_ptr<DOSFILE>> files_;
};

}  // namespace vx
