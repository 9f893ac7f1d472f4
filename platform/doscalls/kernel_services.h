#pragma once
// The process's kernel: drives, current drive and directories, searches and open text files.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "dos_path.h"
#include "find_search.h"
#include "open_files.h"
#include "pmdef.h"

namespace vx {

// A folder reached from a DOS path.
struct DosPlace {
    std::string root;              // the drive's folder, canonical
    std::string host;              // the folder itself, canonical
    std::vector<std::string> dos;  // its DOS names from the root
};

class KernelServices {
public:
    KernelServices();
    KernelServices(const KernelServices&) = delete;
    KernelServices& operator=(const KernelServices&) = delete;

    // Reads PM_DRIVES and the working folder again: every drive at its root, searches
    // closed. Open files stay open.
    void reset();

    USHORT selectDisk(USHORT drive);
    USHORT currentDisk() const { return current_; }
    ULONG logicalDrives() const;
    USHORT changeDir(std::string_view dosPath);
    // The directory of a drive (0 = current) as "DATA\SUB", empty at the root.
    USHORT currentDir(USHORT drive, std::string& path) const;

    // The folder named by the first `dirParts` parts of `path`.
    USHORT locate(const DosPath& path, size_t dirParts, DosPlace& place) const;

    // The DOS path of a host file, given absolute or from the working folder, through the
    // drive with the deepest root that holds it. A file outside every drive makes its folder
    // the first free drive from C: on, until the next reset.
    USHORT dosPathOf(std::string_view hostPath, std::string& dosPath);

    SearchTable& searches() { return searches_; }
    OpenFiles& files() { return files_; }

private:
    struct Drive {
        bool mapped = false;
        std::string root;  // as configured; resolved on every use
        std::vector<std::string> cwd;
    };

    // The drive a path or a call names (0 = current), or nothing when it is unmapped.
    const Drive* driveFor(int drive, int& number) const;
    USHORT readyRoot(const Drive& drive, std::string& root) const;

    std::array<Drive, 26> drives_{};
    USHORT current_ = 0;
    SearchTable searches_;
    OpenFiles files_;
};

// The one kernel of this process.
KernelServices& kernel();

}  // namespace vx
