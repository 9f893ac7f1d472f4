/*
 * Keeps the 26 drive letters of the process, each with a host folder and its own current
 * directory, and resolves DOS paths against them. reset fills the table from PM_DRIVES and has to
 * come first, which the constructor sees to. A path then goes from drive number to table entry in
 * driveFor, to an existing canonical folder in readyRoot, and in locate down through folder
 * listings to the host folder. A change of disk or directory is stored only after that resolution
 * has succeeded.
 */
#include "kernel_services.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "doscalls.h"
#include "drive_map.h"
#include "folder_listing.h"
#include "host_files.h"

namespace vx {

namespace {

// A current directory path has at most 63 characters, so that it always fits the 64-byte
// buffer programs query it with.
constexpr size_t kMaxCurrentDir = 63;

std::string workingFolder() {
    char buf[PATH_MAX];
    if (::getcwd(buf, sizeof buf) == nullptr) return "/";
    return buf;
}

}  // namespace

KernelServices::KernelServices() { reset(); }

void KernelServices::reset() {
    drives_ = {};
    searches_.clear();
    const char* drives = std::getenv("PM_DRIVES");
    std::vector<DriveMapping> map = parseDriveMap(drives ? drives : "", workingFolder());
    for (const DriveMapping& m : map) {
        drives_[m.drive - 1].mapped = true;
        drives_[m.drive - 1].root = m.hostRoot;
    }
    // C: has index 2 and number 3. Without it the first mapping becomes current, so parseDriveMap
    // has to return at least one.
    current_ = drives_[2].mapped ? 3 : static_cast<USHORT>(map.front().drive);
}

const KernelServices::Drive* KernelServices::driveFor(int drive, int& number) const {
    number = drive == 0 ? current_ : drive;
    if (number < 1 || number > 26 || !drives_[number - 1].mapped) return nullptr;
    return &drives_[number - 1];
}

USHORT KernelServices::readyRoot(const Drive& drive, std::string& root) const {
    std::optional<std::string> real = realPath(drive.root);
    struct stat info {};
    if (!real || ::stat(real->c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return ERROR_NOT_READY;
    root = *real;
    return NO_ERROR;
}

USHORT KernelServices::selectDisk(USHORT drive) {
    int number = 0;
    // Zero stands for the current drive in other calls, but here it is refused.
    const Drive* d = drive == 0 ? nullptr : driveFor(drive, number);
    std::string root;
    if (!d || readyRoot(*d, root) != NO_ERROR) return ERROR_INVALID_DRIVE;
    current_ = static_cast<USHORT>(number);
    return NO_ERROR;
}

// Bit 0 is A:, so with A: and C: mapped the result is 1 + 4 = 5.
ULONG KernelServices::logicalDrives() const {
    ULONG map = 0;
    for (int i = 0; i < 26; ++i)
        if (drives_[i].mapped) map |= 1ul << i;
    return map;
}

// dirParts must not exceed path.parts.size(); passing one less gives the folder that is to hold
// the last part. place is left alone on failure.
USHORT KernelServices::locate(const DosPath& path, size_t dirParts, DosPlace& place) const {
    int number = 0;
    const Drive* d = driveFor(path.drive, number);
    if (!d) return ERROR_INVALID_DRIVE;
    DosPlace result;
    if (USHORT rc = readyRoot(*d, result.root)) return rc;
    // D:SUB starts from the directory set on D:, whichever drive is current.
    if (!path.absolute) result.dos = d->cwd;
    std::vector<std::string> parts(path.parts.begin(), path.parts.begin() + dirParts);
    if (USHORT rc = applyDirectoryParts(result.dos, parts)) return rc;

    result.host = result.root;
    for (const std::string& name : result.dos) {
        std::optional<std::vector<FolderEntry>> entries = listFolder(result.host, result.root);
        const FolderEntry* e = entries ? findEntry(*entries, name) : nullptr;
        if (!e || !e->isDirectory()) return ERROR_PATH_NOT_FOUND;
        result.host = e->hostPath;
    }
    place = std::move(result);
    return NO_ERROR;
}

USHORT KernelServices::changeDir(std::string_view dosPath) {
    DosPath path = parseDosPath(dosPath);
    // An empty path is refused, while a bare D: passes and resolves to the directory D: already
    // has.
    if (path.parts.empty() && !path.absolute && path.drive == 0) return ERROR_PATH_NOT_FOUND;
    DosPlace place;
    if (USHORT rc = locate(path, path.parts.size(), place)) return rc;
    if (joinDosPath(place.dos).size() > kMaxCurrentDir) return ERROR_PATH_NOT_FOUND;
    int number = 0;
    // locate has succeeded, so the drive is mapped and this lookup cannot fail; it is repeated to
    // get the number.
    driveFor(path.drive, number);
    drives_[number - 1].cwd = std::move(place.dos);
    return NO_ERROR;
}

USHORT KernelServices::currentDir(USHORT drive, std::string& path) const {
    int number = 0;
    const Drive* d = driveFor(drive, number);
    if (!d) return ERROR_INVALID_DRIVE;
    path = joinDosPath(d->cwd);
    return NO_ERROR;
}

// A process has one kernel. It is made on first use, so that the environment it reads is
// the one the process runs with; tests call kernel().reset() after changing PM_DRIVES.
KernelServices& kernel() {
    static KernelServices instance;
    return instance;
}

}  // namespace vx
