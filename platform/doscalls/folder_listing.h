#pragma once
// One host folder as DOS sees it, read afresh on every call.
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pmdef.h"

namespace vx {

struct FolderEntry {
    std::string hostName;  // as the host spells it (UTF-8)
    std::string dosName;   // 8.3, upper case, code page 850; unique within the folder
    std::string hostPath;  // canonical: symbolic links resolved
    struct stat info {};   // of what a link points to
    USHORT attributes = 0;

    bool isDirectory() const { return S_ISDIR(info.st_mode); }
};

// Plain files and folders of `hostDir` (canonical) sorted by DOS name. Entries that resolve
// outside `root` (canonical), dangling links and other kinds of file are left out.
// Nothing when the folder cannot be read.
std::optional<std::vector<FolderEntry>> listFolder(const std::string& hostDir, const std::string& root);

// Gives every entry a unique DOS name from its host name alone; the result does not depend on
// the order of the entries. Entries that cannot get a name are removed.
void assignDosNames(std::vector<FolderEntry>& entries);

// The entry with this DOS name (canonical form), or null.
const FolderEntry* findEntry(const std::vector<FolderEntry>& entries, std::string_view dosName);

}  // namespace vx
