#pragma once
// Open directory searches: each is a snapshot of the entries found when it began.
#include <cstddef>
#include <map>
#include <vector>

#include "doscalls.h"

namespace vx {

class SearchTable {
public:
    // The handle a new search takes: HDIR_CREATE gets a fresh one, HDIR_SYSTEM or an open
    // handle is taken over. 0 when none is free or the handle is unknown; `rc` says why.
    HDIR claim(HDIR requested, USHORT& rc);

    // Starts the search on a claimed handle and places its first entries.
    USHORT start(HDIR hdir, std::vector<FILEFINDBUF> entries, PFILEFINDBUF buf, USHORT cbBuf, PUSHORT count);
    USHORT next(HDIR hdir, PFILEFINDBUF buf, USHORT cbBuf, PUSHORT count);
    USHORT close(HDIR hdir);
    void clear() { open_.clear(); }

private:
    struct Search {
        std::vector<FILEFINDBUF> entries;
        std::size_t next = 0;
    };

    std::map<HDIR, Search> open_;
};

}  // namespace vx
