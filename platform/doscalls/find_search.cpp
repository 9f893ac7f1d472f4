#include "find_search.h"

namespace vx {

namespace {

// Far more than the one or two searches a program keeps open at a time.
constexpr HDIR kLastHandle = 256;

}  // namespace

HDIR SearchTable::claim(HDIR requested, USHORT& rc) {
    rc = NO_ERROR;
    if (requested == HDIR_SYSTEM) return HDIR_SYSTEM;
    if (requested == HDIR_CREATE) {
        for (HDIR h = 2; h <= kLastHandle; ++h)
            if (!open_.contains(h)) return h;
        rc = ERROR_NO_MORE_SEARCH_HANDLES;
        return 0;
    }
    if (open_.contains(requested)) return requested;
    rc = ERROR_INVALID_HANDLE;
    return 0;
}

USHORT SearchTable::start(HDIR hdir, std::vector<FILEFINDBUF> entries, PFILEFINDBUF buf, USHORT cbBuf,
                          PUSHORT count) {
    open_.erase(hdir);
    if (entries.empty()) {
        *count = 0;
        return ERROR_NO_MORE_FILES;
    }
    open_[hdir] = Search{std::move(entries), 0};
    return next(hdir, buf, cbBuf, count);
}

USHORT SearchTable::next(HDIR hdir, PFILEFINDBUF buf, USHORT cbBuf, PUSHORT count) {
    // A failed call places nothing, and says so in the count, so that a loop that reads only
    // the count ends.
    if (count == nullptr) return ERROR_INVALID_PARAMETER;
    auto it = open_.find(hdir);
    if (it == open_.end() || buf == nullptr || cbBuf < sizeof(FILEFINDBUF)) {
        *count = 0;
        return it == open_.end() ? ERROR_INVALID_HANDLE : buf == nullptr ? ERROR_INVALID_PARAMETER : ERROR_BUFFER_OVERFLOW;
    }
    Search& s = it->second;
    size_t room = cbBuf / sizeof(FILEFINDBUF);
    size_t wanted = *count < room ? *count : room;
    USHORT placed = 0;
    while (placed < wanted && s.next < s.entries.size()) buf[placed++] = s.entries[s.next++];
    *count = placed;
    return placed == 0 && wanted > 0 ? ERROR_NO_MORE_FILES : NO_ERROR;
}

USHORT SearchTable::close(HDIR hdir) { return open_.erase(hdir) ? NO_ERROR : ERROR_INVALID_HANDLE; }

}  // namespace vx
