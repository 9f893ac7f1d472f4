#pragma once
// The text files a program has open; a handle not in the table is refused, never followed.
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
    DOSFILE* add(std::unique_ptr<DOSFILE> file);
    // The open file behind a handle, or null for a stale or foreign one.
    DOSFILE* find(const DOSFILE* handle) const;
    std::unique_ptr<DOSFILE> take(const DOSFILE* handle);

private:
    std::vector<std::unique_ptr<DOSFILE>> files_;
};

}  // namespace vx
