#include "open_beneath.h"

#include <fcntl.h>
// Linux's one-step resolution beneath a folder; without it (another kernel, WebAssembly) the
// walk below does the same.
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

#include "host_files.h"

namespace vx {

namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

// Pushes the components of `path` so that the first comes off the back first.
void pushParts(std::vector<std::string>& todo, std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    // A path of no components ("", "/" within the folder) names the folder itself.
    if (parts.empty()) parts.emplace_back(".");
    todo.insert(todo.end(), parts.rbegin(), parts.rend());
}

// The text of the link `name` in `dir`; nothing (errno EINVAL) when it is no link.
std::optional<std::string> linkText(int dir, const std::string& name) {
    char buf[PATH_MAX];
    ssize_t n = ::readlinkat(dir, name.c_str(), buf, sizeof buf);
    if (n < 0) return std::nullopt;
    if (std::size_t(n) >= sizeof buf) {
        errno = ENAMETOOLONG;
        return std::nullopt;
    }
    return std::string(buf, std::size_t(n));
}

// Where an absolute link's text leads, relative to the folder: by its text, or when it goes
// through links outside, by where it ends up. Either way the rest is resolved beneath the
// folder again, so a wrong guess can only fail.
std::optional<std::string> insideOf(const std::string& text, const std::string& root) {
    if (auto rel = relativeToRoot(text, root)) return rel;
    if (auto real = realPath(text)) return relativeToRoot(*real, root);
    return std::nullopt;
}

UniqueFd failWith(int error) {
    errno = error;
    return UniqueFd();
}

}  // namespace

std::optional<std::string> relativeToRoot(std::string_view path, std::string_view root) {
    if (!insideRoot(path, root)) return std::nullopt;
    std::string_view rest = path.substr(root == "/" ? 1 : root.size());
    while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    return std::string(rest);
}

UniqueFd walkBeneath(int rootFd, const std::string& root, std::string_view rel, int flags, mode_t mode) {
    std::vector<std::string> todo;
    pushParts(todo, rel);
    std::vector<UniqueFd> dirs;  // the folders walked into, below the root
    int links = 0;
    while (!todo.empty()) {
        std::string part = std::move(todo.back());
        todo.pop_back();
        const bool last = todo.empty();
        if (part == "..") {
            if (dirs.empty()) return failWith(EXDEV);
            dirs.pop_back();
        }
        const int dir = dirs.empty() ? rootFd : dirs.back().get();
        if (part == "." || part == "..") {
            if (last) return UniqueFd(::openat(dir, ".", flags | O_CLOEXEC, mode));
            continue;
        }
        if (std::optional<std::string> text = linkText(dir, part)) {
            if (++links > kMaxLinks || (last && (flags & O_NOFOLLOW))) return failWith(ELOOP);
            if (!text->empty() && text->front() == '/') {
                std::optional<std::string> inside = insideOf(*text, root);
                if (!inside) return failWith(EXDEV);
                dirs.clear();
                pushParts(todo, *inside);
            } else {
                pushParts(todo, *text);
            }
            continue;
        }
        if (errno != EINVAL && errno != ENOENT) return UniqueFd();
        if (last) {
            UniqueFd fd(::openat(dir, part.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, mode));
            // Made a link since it was looked at: look again.
            if (!fd.valid() && errno == ELOOP && !(flags & O_NOFOLLOW) && ++links <= kMaxLinks) {
                todo.push_back(std::move(part));
                continue;
            }
            return fd;
        }
        UniqueFd next(::openat(dir, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat info {};
        if (!next.valid() && (errno == ENOTDIR || errno == ELOOP) &&
            ::fstatat(dir, part.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode) &&
            ++links <= kMaxLinks) {
            todo.push_back(std::move(part));
            continue;
        }
        if (!next.valid()) return next;
        if (::fstat(next.get(), &info) != 0 || !S_ISDIR(info.st_mode)) return failWith(ENOTDIR);
        dirs.push_back(std::move(next));
    }
    return failWith(ENOENT);
}

UniqueFd openBeneath(int rootFd, const std::string& root, std::string_view rel, int flags, mode_t mode) {
#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
    open_how how{};
    how.flags = std::uint64_t(flags | O_CLOEXEC);
    how.mode = (flags & O_CREAT) ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
    const std::string path = rel.empty() ? std::string(".") : std::string(rel);
    long fd = ::syscall(SYS_openat2, rootFd, path.c_str(), &how, sizeof how);
    if (fd >= 0) return UniqueFd(int(fd));
    // EXDEV: a way out, or an absolute link, which may well stay inside: the walk tells them
    // apart. ENOSYS, EPERM, E2BIG: a kernel or a sandbox without openat2.
    if (errno != EXDEV && errno != ENOSYS && errno != EPERM && errno != E2BIG) return UniqueFd();
#endif
    return walkBeneath(rootFd, root, rel, flags, mode);
}

std::optional<PlaceBeneath> placeBeneath(int rootFd, const std::string& root, std::string_view rel) {
    std::string path(rel);
    PlaceBeneath place;
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::size_t slash = path.rfind('/');
        std::string parent = slash == std::string::npos ? std::string() : path.substr(0, slash);
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (name.empty() || name == "." || name == "..") {
            errno = EISDIR;
            return std::nullopt;
        }
        UniqueFd folder = openBeneath(rootFd, root, parent, O_RDONLY | O_DIRECTORY);
        // A folder we may search but not read still holds files we may change.
        if (!folder.valid() && errno == EACCES) folder = openBeneath(rootFd, root, parent, O_PATH | O_DIRECTORY);
        if (!folder.valid()) return std::nullopt;
        std::optional<std::string> text = linkText(folder.get(), name);
        if (!text) {
            if (errno != EINVAL && errno != ENOENT) return std::nullopt;
            place.folder = std::move(folder);
            place.name = std::move(name);
            return place;
        }
        if (links == 0) place.viaLink = true;
        if (!text->empty() && text->front() == '/') {
            std::optional<std::string> inside = insideOf(*text, root);
            if (!inside) {
                errno = EXDEV;
                return std::nullopt;
            }
            path = *inside;
        } else {
            path = parent.empty() ? *text : parent + "/" + *text;
        }
    }
    errno = ELOOP;
    return std::nullopt;
}

}  // namespace vx
