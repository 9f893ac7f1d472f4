// The C runtime's text files, on DOS paths.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "dos_names.h"
#include "dos_path.h"
#include "dosio.h"
#include "folder_listing.h"
#include "host_files.h"
#include "kernel_services.h"

namespace {

enum class Mode { Read, ReadBinary, Write, Invalid };

// Spellings must match exactly; r+, a and wb all give Invalid.
Mode modeOf(PCSZ mode) {
    if (mode == nullptr) return Mode::Invalid;
    std::string_view m = mode;
    if (m == "r" || m == "rt") return Mode::Read;
    if (m == "rb") return Mode::ReadBinary;
    if (m == "w" || m == "wt") return Mode::Write;
    return Mode::Invalid;
}

// Where a DOS file name leads: the drive's folder, the host path, and whether the folder
// holds it already.
bool locateFile(PCSZ dosPath, std::string& root, std::string& hostPath, bool& listed) {
    vx::DosPath path = vx::parseDosPath(dosPath);
    // A bare drive or a name ending in a separator cannot name a file.
    if (path.parts.empty() || path.trailingSeparator) return false;
    std::optional<std::string> name = vx::canonicalDosName(path.parts.back());
    if (!name) return false;
    vx::DosPlace place;
    // All parts but the last must lead through existing folders; the last is looked up separately,
    // because a file to be written need not exist yet.
    if (vx::kernel().locate(path, path.parts.size() - 1, place) != 0) return false;
    std::optional<std::vector<vx::FolderEntry>> entries = vx::listFolder(place.host, place.root);
    if (!entries) return false;
    const vx::FolderEntry* e = vx::findEntry(*entries, *name);
    listed = e != nullptr;
    root = place.root;
    // A listed file is reached by its own spelling on the host; a new one gets the canonical DOS
    // name, converted to UTF-8.
    hostPath = listed ? vx::joinHost(place.host, e->hostName) : vx::joinHost(place.host, vx::cp850ToUtf8(*name));
    return true;
}

}  // namespace

extern "C" {

// The pointer returned is owned by the kernel's table and stays valid until dos_fclose. When
// locateFile fails, errno is ENOENT whatever the cause.
DOSFILE* dos_fopen(PCSZ pszDosPath, PCSZ pszMode) {
    Mode mode = modeOf(pszMode);
    std::string root, hostPath;
    bool listed = false;
    if (pszDosPath == nullptr || mode == Mode::Invalid) {
        errno = EINVAL;
        return nullptr;
    }
    if (!locateFile(pszDosPath, root, hostPath, listed)) {
        errno = ENOENT;
        return nullptr;
    }
    auto file = std::make_unique<DOSFILE>();
    if (mode != Mode::Write) {
        if (!listed) {
            errno = ENOENT;
            return nullptr;
        }
        file->reader = vx::TextReader::open(root, hostPath, mode == Mode::ReadBinary);
        if (!file->reader) return nullptr;
    } else {
        // listed tells the writer whether to replace a file or make a new one; a file that has
        // appeared since the listing makes the open fail instead of being overwritten.
        file->writer = vx::TextWriter::open(root, hostPath, listed);
        if (!file->writer) return nullptr;
    }
    return vx::kernel().files().add(std::move(file));
}

char* dos_fgets(char* buf, int n, DOSFILE* pFile) {
    DOSFILE* file = vx::kernel().files().find(pFile);
    // A handle opened for writing has no reader and gives null, just as the end of the file does.
    if (file == nullptr || !file->reader) return nullptr;
    return file->reader->getLine(buf, n);
}

int dos_fputs(PCSZ psz, DOSFILE* pFile) {
    DOSFILE* file = vx::kernel().files().find(pFile);
    if (psz == nullptr || file == nullptr || !file->writer) return DOS_EOF;
    return file->writer->put(psz) ? 0 : DOS_EOF;
}

int dos_fclose(DOSFILE* pFile) {
    // Taking the file out of the table first retires the handle even when the close fails, so
    // closing it again right away gives DOS_EOF.
    std::unique_ptr<DOSFILE> file = vx::kernel().files().take(pFile);
    if (!file) return DOS_EOF;
    if (file->writer) return file->writer->close() ? 0 : DOS_EOF;
    return 0;
}

}  // extern "C"
