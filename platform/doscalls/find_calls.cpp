// The C interface to directory searches.
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>
#include <vector>

#include "dos_names.h"
#include "dos_path.h"
#include "doscalls.h"
#include "find_pattern.h"
#include "folder_listing.h"
#include "host_files.h"
#include "kernel_services.h"

// SearchTable also divides the caller's buffer length by this size to learn how many records fit.
static_assert(sizeof(FILEFINDBUF) == 36, "programs rely on the record size");

namespace {

void stamp(time_t t, FDATE& date, FTIME& time) {
    struct tm tm {};
    localtime_r(&t, &tm);
    int year = tm.tm_year + 1900;
    // The date counts years from 1980. An earlier time becomes midnight on 1 January 1980, because
    // keeping its month and day would make up a date.
    if (year < 1980) {
        year = 1980;
        tm.tm_mon = 0;
        tm.tm_mday = 1;
        tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
    }
    // 2107 is 1980 + 127, the most that seven bits hold. Month, day and time stay as they are.
    if (year > 2107) year = 2107;
    date.year = static_cast<USHORT>(year - 1980);
    date.month = static_cast<USHORT>(tm.tm_mon + 1);
    date.day = static_cast<USHORT>(tm.tm_mday);
    time.hours = static_cast<USHORT>(tm.tm_hour);
    time.minutes = static_cast<USHORT>(tm.tm_min);
    // Seconds are stored in steps of two, so 59 becomes 29 and reads back as 58.
    time.twosecs = static_cast<USHORT>(tm.tm_sec / 2);
}

ULONG clamp32(long long n) { return n < 0 ? 0 : n > 0xFFFFFFFFll ? 0xFFFFFFFFul : static_cast<ULONG>(n); }

FILEFINDBUF record(const std::string& name, const struct stat& info, USHORT attributes) {
    FILEFINDBUF r;
    // Clearing first leaves the sizes of a folder at zero and no stray bytes behind a short name.
    std::memset(&r, 0, sizeof r);
    stamp(info.st_mtime, r.fdateCreation, r.ftimeCreation);
    stamp(info.st_atime, r.fdateLastAccess, r.ftimeLastAccess);
    stamp(info.st_mtime, r.fdateLastWrite, r.ftimeLastWrite);
    if (!S_ISDIR(info.st_mode)) {
        r.cbFile = clamp32(info.st_size);
        r.cbFileAlloc = clamp32(static_cast<long long>(info.st_blocks) * 512);
    }
    r.attrFile = attributes;
    r.cchName = static_cast<UCHAR>(name.size());
    // The copy includes the closing zero, which cchName does not count. Names must be 8.3, at most
    // 12 characters plus the zero, since the length is not checked here.
    std::memcpy(r.achName, name.c_str(), name.size() + 1);
    return r;
}

// Entries with hidden, system or directory attributes come only when the mask asks for them.
bool wanted(USHORT attributes, USHORT mask) {
    // Read-only is not among these bits, so it never hides an entry. A hidden folder needs both
    // bits in the mask: with FILE_DIRECTORY alone, FILE_HIDDEN remains and it is left out.
    USHORT special = attributes & (FILE_HIDDEN | FILE_SYSTEM | FILE_DIRECTORY);
    return (special & ~mask) == 0;
}

USHORT collect(PCSZ pszFileSpec, USHORT mask, std::vector<FILEFINDBUF>& found) {
    vx::DosPath path = vx::parseDosPath(pszFileSpec);
    // An empty list must be turned away before parts.size() - 1 below, which would wrap around.
    if (path.parts.empty() || path.trailingSeparator) return ERROR_PATH_NOT_FOUND;
    vx::DosPlace place;
    // The last part is the pattern, so only the parts before it are located as folders.
    if (USHORT rc = vx::kernel().locate(path, path.parts.size() - 1, place)) return rc;
    std::string pattern = vx::dosUpper(path.parts.back());

    std::optional<std::vector<vx::FolderEntry>> entries = vx::listFolder(place.host, place.root);
    if (!entries) return ERROR_PATH_NOT_FOUND;
    // listFolder leaves out "." and "..", so they are added here, ahead of the sorted entries. The
    // root of a drive has an empty DOS path and gets neither.
    if (!place.dos.empty() && wanted(FILE_DIRECTORY, mask)) {
        struct stat self {}, parent {};
        std::string up = place.host.substr(0, place.host.rfind('/'));
        if (::stat(place.host.c_str(), &self) == 0 && vx::matchesDosPattern(pattern, "."))
            found.push_back(record(".", self, FILE_DIRECTORY));
        // For a host folder such as "/data" the text before the last slash is empty, and the
        // parent is "/".
        if (::stat(up.empty() ? "/" : up.c_str(), &parent) == 0 && vx::matchesDosPattern(pattern, ".."))
            found.push_back(record("..", parent, FILE_DIRECTORY));
    }
    for (const vx::FolderEntry& e : *entries)
        if (wanted(e.attributes, mask) && vx::matchesDosPattern(pattern, e.dosName))
            found.push_back(record(e.dosName, e.info, e.attributes));
    return NO_ERROR;
}

}  // namespace

extern "C" {

USHORT DosFindFirst(PCSZ pszFileSpec, PHDIR phdir, USHORT usAttribute, PFILEFINDBUF pfindbuf, USHORT cbBuf,
                    PUSHORT pcSearch, ULONG ulReserved) {
    if (!pcSearch) return ERROR_INVALID_PARAMETER;
    USHORT asked = *pcSearch;
    *pcSearch = 0;  // until an entry is placed
    if (!pszFileSpec || !phdir || !pfindbuf || ulReserved != 0) return ERROR_INVALID_PARAMETER;
    if (cbBuf < sizeof(FILEFINDBUF)) return ERROR_BUFFER_OVERFLOW;
    vx::SearchTable& searches = vx::kernel().searches();
    USHORT rc = NO_ERROR;
    // claim only chooses a handle and stores nothing; the search is entered by start.
    HDIR hdir = searches.claim(*phdir, rc);
    if (hdir == 0) return rc;
    std::vector<FILEFINDBUF> found;
    rc = collect(pszFileSpec, usAttribute, found);
    if (rc != NO_ERROR) {
        // If the program passed a handle that was already open, its old search ends here too. For
        // a fresh handle there is nothing to close, and the result is ignored.
        searches.close(hdir);
        return rc;
    }
    *pcSearch = asked;
    rc = searches.start(hdir, std::move(found), pfindbuf, cbBuf, pcSearch);
    // After a failure the caller's handle variable keeps its old value.
    if (rc == NO_ERROR) *phdir = hdir;
    return rc;
}

USHORT DosFindNext(HDIR hdir, PFILEFINDBUF pfindbuf, USHORT cbBuf, PUSHORT pcSearch) {
    return vx::kernel().searches().next(hdir, pfindbuf, cbBuf, pcSearch);
}

USHORT DosFindClose(HDIR hdir) { return vx::kernel().searches().close(hdir); }

}  // extern "C"
