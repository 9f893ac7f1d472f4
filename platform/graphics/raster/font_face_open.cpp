#include "font_face_open.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <string_view>

#include "fontconfig_match.h"

namespace vx {

namespace {

bool endsWithNoCase(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    for (std::size_t i = 0; i < tail.size(); ++i) {
        char a = s[s.size() - tail.size() + i];
        if (a >= 'A' && a <= 'Z') a = char(a - 'A' + 'a');
        if (a != tail[i]) return false;
    }
    return true;
}

bool looksLikeFile(std::string_view request) {
    if (request.find('/') != std::string_view::npos) return true;
    constexpr std::array<std::string_view, 5> kExtensions{".ttf", ".otf", ".ttc", ".otc", ".pfb"};
    for (std::string_view ext : kExtensions)
        if (endsWithNoCase(request, ext)) return true;
    return false;
}

struct OpenFile {
    int fd;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

// FreeType opens what it is given and waits on a FIFO for a writer that never comes: only a
// plain file is handed on, by the descriptor that was checked, so that nothing can take its
// place in between.
FtFace openScalable(FT_Library library, const FaceFile& file) {
    OpenFile fd{::open(file.path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
    struct stat info {};
    if (fd.fd < 0 || ::fstat(fd.fd, &info) != 0 || !S_ISREG(info.st_mode)) return {};
    const std::string checked = "/proc/self/fd/" + std::to_string(fd.fd);
    struct stat again {};
    // Without /proc the name is all there is; it was a plain file a moment ago.
    const bool viaFd =
        ::stat(checked.c_str(), &again) == 0 && again.st_ino == info.st_ino && again.st_dev == info.st_dev;
    FT_Face face = nullptr;
    if (FT_New_Face(library, viaFd ? checked.c_str() : file.path.c_str(), file.index, &face) != 0) return {};
    FtFace owner{face};
    if (!FT_IS_SCALABLE(face)) return {};
    return owner;
}

}  // namespace

std::optional<FaceFile> requestedFaceFile(const std::string& request) {
    if (request.empty()) return std::nullopt;
    if (looksLikeFile(request)) return FaceFile{request, 0};
    return fontconfigMatch(request, true);
}

std::optional<FaceFile> fallbackFaceFile() { return fontconfigMatch("DejaVu Sans", false); }

FtFace openFaceFile(FT_Library library, const FaceFile& file) { return openScalable(library, file); }

FtFace openRequestedFace(FT_Library library, const std::string& request) {
    if (auto file = requestedFaceFile(request)) return openScalable(library, *file);
    return {};
}

}  // namespace vx
