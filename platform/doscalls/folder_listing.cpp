/*
 * Reads a host folder into a list of entries, resolving links and dropping what must not be seen,
 * then has assignDosNames name them. Naming waits until the list is complete, because names must
 * be unique across the folder. findEntry searches such a list by halves and depends on its order
 * by DOS name.
 */
#include "folder_listing.h"

#include <dirent.h>

#include <algorithm>
#include <memory>
#include <set>

#include "doscalls.h"
#include "dos_names.h"
#include "host_files.h"

namespace vx {

namespace {

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

USHORT attributesOf(const FolderEntry& e) {
    USHORT attr = FILE_NORMAL;
    if (e.hostName.front() == '.') attr |= FILE_HIDDEN;
    // A folder is not tested for write permission, so it never shows as read-only.
    if (e.isDirectory())
        attr |= FILE_DIRECTORY;
    else if (!hostWritable(e.hostPath, e.info))
        attr |= FILE_READONLY;
    return attr;
}

}  // namespace

std::optional<std::vector<FolderEntry>> listFolder(const std::string& hostDir, const std::string& root) {
    std::unique_ptr<DIR, DirCloser> dir(::opendir(hostDir.c_str()));
    if (!dir) return std::nullopt;
    std::vector<FolderEntry> entries;
    while (const dirent* d = ::readdir(dir.get())) {
        std::string_view name = d->d_name;
        // A save's temporary file is no file of the folder's, even while a killed save leaves it.
        if (name == "." || name == ".." || isSaveTemporary(name)) continue;
        FolderEntry e;
        // The name is copied because the next readdir may overwrite the buffer that d_name lies
        // in.
        e.hostName = name;
        e.hostPath = joinHost(hostDir, name);
        struct stat link {};
        // lstat looks at the link itself, so links can be told apart and checked against the root.
        // An entry deleted since readdir fails here and is skipped.
        if (::lstat(e.hostPath.c_str(), &link) != 0) continue;
        if (S_ISLNK(link.st_mode)) {
            std::optional<std::string> target = realPath(e.hostPath);
            if (!target || !insideRoot(*target, root)) continue;
            if (::stat(target->c_str(), &e.info) != 0) continue;
            e.hostPath = *target;
        } else {
            e.info = link;
        }
        if (!S_ISREG(e.info.st_mode) && !S_ISDIR(e.info.st_mode)) continue;
        // This needs hostName, hostPath and info filled in, and for a link the last two describe
        // its target.
        e.attributes = attributesOf(e);
        entries.push_back(std::move(e));
    }
    assignDosNames(entries);
    return entries;
}

const FolderEntry* findEntry(const std::vector<FolderEntry>& entries, std::string_view dosName) {
    auto it = std::lower_bound(entries.begin(), entries.end(), dosName,
                               [](const FolderEntry& e, std::string_view n) { return e.dosName < n; });
    return it != entries.end() && it->dosName == dosName ? &*it : nullptr;
}

}  // namespace vx
