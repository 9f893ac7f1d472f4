// Host paths named from outside the program (its command line) turned into DOS paths.
#include <unistd.h>

#include <climits>

#include "doscalls.h"
#include "dos_names.h"
#include "folder_listing.h"
#include "host_files.h"
#include "kernel_services.h"

namespace vx {

namespace {

std::string absoluteHostPath(std::string_view path) {
    if (!path.empty() && path.front() == '/') return std::string(path);
    char buf[PATH_MAX];
    std::string cwd = ::getcwd(buf, sizeof buf) ? buf : "/";
    return joinHost(cwd, path);
}

// The canonical folder and the name of a file: links are followed when the file exists, so
// that the file reached is the one the host opens.
bool splitHostFile(const std::string& path, std::string& folder, std::string& name) {
    std::string full = path;
    // When realPath yields nothing the path stays as given and only its folder is resolved below,
    // so a file yet to be created can still be named.
    if (std::optional<std::string> real = realPath(path)) full = *real;
    while (full.size() > 1 && full.back() == '/') full.pop_back();
    size_t slash = full.rfind('/');
    // The path / ends in its only slash, which leaves no file name.
    if (slash == std::string::npos || slash + 1 == full.size()) return false;
    name = full.substr(slash + 1);
    std::optional<std::string> dir = realPath(slash == 0 ? "/" : full.substr(0, slash));
    if (!dir) return false;
    folder = *dir;
    return true;
}

const FolderEntry* entryByHostName(const std::vector<FolderEntry>& entries, std::string_view hostName) {
    for (const FolderEntry& e : entries)
        if (e.hostName == hostName) return &e;
    return nullptr;
}

}  // namespace

// Works on canonical host paths: picks the drive, then turns each folder below its root, and last
// the file, into the DOS name the listing gives. dosPath is written only on success.
USHORT KernelServices::dosPathOf(std::string_view hostPath, std::string& dosPath) {
    std::string folder, name;
    if (hostPath.empty() || !splitHostFile(absoluteHostPath(hostPath), folder, name)) return ERROR_PATH_NOT_FOUND;

    int number = 0;
    std::string root;
    for (int i = 0; i < 26; ++i) {
        if (!drives_[i].mapped) continue;
        std::optional<std::string> r = realPath(drives_[i].root);
        // With roots /home and /home/a, a file in /home/a/b goes to the second, since 7 characters
        // beat 5; between equal roots the lowest letter wins.
        if (r && insideRoot(folder, *r) && (number == 0 || r->size() > root.size())) {
            number = i + 1;
            root = *r;
        }
    }
    if (number == 0) {
        // Index 2 is C:, so A: and B: are not handed out.
        for (int i = 2; i < 26 && number == 0; ++i)
            if (!drives_[i].mapped) number = i + 1;
        if (number == 0) return ERROR_INVALID_DRIVE;
        drives_[number - 1].mapped = true;
        drives_[number - 1].root = folder;
        root = folder;
    }

    std::string dos = std::string(1, char('A' + number - 1)) + ":";
    std::string here = root;
    // For root /home/a and folder /home/a/b the rest is /b. When the folder is the root itself the
    // rest is empty and the loop is skipped.
    std::string_view rest = std::string_view(folder).substr(root == "/" ? 1 : root.size());
    while (!rest.empty()) {
        if (rest.front() == '/') rest.remove_prefix(1);
        std::string_view part = rest.substr(0, rest.find('/'));
        rest.remove_prefix(part.size());
        if (part.empty()) continue;
        std::optional<std::vector<FolderEntry>> entries = listFolder(here, root);
        const FolderEntry* e = entries ? entryByHostName(*entries, part) : nullptr;
        if (!e || !e->isDirectory()) return ERROR_PATH_NOT_FOUND;
        dos += "\\" + e->dosName;
        // e points into this round's entries, which are gone after the closing brace, so the path
        // has to be copied out here.
        here = e->hostPath;
    }

    std::optional<std::vector<FolderEntry>> entries = listFolder(here, root);
    const FolderEntry* e = entries ? entryByHostName(*entries, name) : nullptr;
    // A file the listing does not show, such as one not yet created, gets a name derived from its
    // host name instead.
    std::optional<std::string> dosName = e ? std::optional<std::string>(e->dosName) : fittingDosName(name);
    if (!dosName) return ERROR_FILE_NOT_FOUND;
    dosPath = dos + "\\" + *dosName;
    return NO_ERROR;
}

}  // namespace vx
