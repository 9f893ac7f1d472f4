#include "text_writer.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "host_files.h"
#include "open_beneath.h"

namespace vx {

namespace {

// A temporary older than this belongs to no save still going, whoever made it.
constexpr std::chrono::hours kStaleAfter{24};

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put;
        size -= static_cast<size_t>(put);
    }
    return true;
}

mode_t creationMode() {
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// As hostWritable, for a name in an open folder.
bool writableIn(int folder, const std::string& name, const struct stat& info) {
    if (::faccessat(folder, name.c_str(), W_OK, 0) != 0) return false;
    return ::geteuid() != 0 || (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

struct DirCloser {
    void operator()(DIR* d) const { ::closedir(d); }
};

// A temporary of ours whose save is over: its process is gone, or it is too old to be live.
bool stale(int folder, const char* name) {
    struct stat info {};
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) return false;
    long pid = std::strtol(name + kSaveTemporaryPrefix.size(), nullptr, 10);
    if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) return true;
    auto modified = std::chrono::system_clock::from_time_t(info.st_mtim.tv_sec);
    return std::chrono::system_clock::now() - modified > kStaleAfter;
}

// What saves that were killed left in the folder goes now.
void removeStaleTemporaries(int folder) {
    int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    std::unique_ptr<DIR, DirCloser> dir(::fdopendir(listing));
    if (!dir) {
        ::close(listing);
        return;
    }
    while (const dirent* e = ::readdir(dir.get()))
        if (isSaveTemporary(e->d_name) && stale(folder, e->d_name)) ::unlinkat(folder, e->d_name, 0);
}

// A new temporary file in the folder, named so that listings never show it.
UniqueFd makeTemporary(int folder, std::string& name) {
    static constexpr char kChars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int tries = 0; tries < 100; ++tries) {
        unsigned char noise[6] = {};
        if (::getrandom(noise, sizeof noise, GRND_NONBLOCK) != sizeof noise) {
            auto t = std::chrono::steady_clock::now().time_since_epoch().count();
            for (unsigned char& c : noise) c = static_cast<unsigned char>((t >>= 5) + tries);
        }
        name = std::string(kSaveTemporaryPrefix) + std::to_string(::getpid()) + "-";
        for (unsigned char c : noise) name += kChars[c % (sizeof kChars - 1)];
        UniqueFd fd(::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (fd.valid() || errno != EEXIST) return fd;
    }
    return UniqueFd();
}

}  // namespace

TextWriter::TextWriter(Key, UniqueFd fd, UniqueFd folder, std::string target, std::string temp)
    : fd_(std::move(fd)), folder_(std::move(folder)), target_(std::move(target)), temp_(std::move(temp)) {}

TextWriter::~TextWriter() { discard(); }

std::unique_ptr<TextWriter> TextWriter::open(const std::string& root, const std::string& path, bool listed) {
    std::optional<std::string> rel = relativeToRoot(path, root);
    if (!rel) return nullptr;
    UniqueFd rootFd(::open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!rootFd.valid()) return nullptr;
    // A listed entry may be a link; the file it leads to, inside the drive, is the one replaced.
    std::optional<PlaceBeneath> place = placeBeneath(rootFd.get(), root, *rel);
    if (!place) return nullptr;
    const int folder = place->folder.get();
    const std::string& name = place->name;
    struct stat info {};
    bool exists = ::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT) return nullptr;
    if (listed) {
        if (!exists || !S_ISREG(info.st_mode) || !writableIn(folder, name, info)) return nullptr;
    } else if (exists || place->viaLink) {
        return nullptr;
    }

    removeStaleTemporaries(folder);
    std::string temp;
    UniqueFd fd = makeTemporary(folder, temp);
    if (fd.valid()) {
        if (::fchmod(fd.get(), exists ? (info.st_mode & 07777) : creationMode()) != 0) {
            ::unlinkat(folder, temp.c_str(), 0);
            return nullptr;
        }
        // Keeping the owner works only for root or when it is us already; either is fine.
        if (exists) {
            int kept = ::fchown(fd.get(), info.st_uid, info.st_gid);
            (void)kept;
        }
        return std::make_unique<TextWriter>(Key{}, std::move(fd), std::move(place->folder), name, temp);
    }
    // A folder we may not create files in can still hold a file we may change: write that
    // one in place, over the old text, and cut it to the new length only at the close, so
    // that a save killed before it has written anything leaves the old file whole. Any other
    // reason (a full disk, say) would fail in place as well.
    if (!exists || (errno != EACCES && errno != EPERM)) return nullptr;
    fd = UniqueFd(::openat(folder, name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) return nullptr;
    return std::make_unique<TextWriter>(Key{}, std::move(fd), std::move(place->folder), name, std::string{});
}

bool TextWriter::flush() {
    if (!failed_ && len_ > 0) {
        if (writeAll(fd_.get(), buf_.data(), len_))
            written_ += off_t(len_);
        else
            failed_ = true;
    }
    len_ = 0;
    return !failed_;
}

bool TextWriter::put(std::string_view text) {
    for (char c : text) {
        if (len_ + 2 > buf_.size() && !flush()) return false;
        if (c == '\n') buf_[len_++] = '\r';
        buf_[len_++] = c;
    }
    return !failed_;
}

bool TextWriter::close() {
    if (!fd_.valid()) return false;
    flush();
    if (temp_.empty() && !failed_ && ::ftruncate(fd_.get(), written_) != 0) failed_ = true;
    if (!failed_ && ::fsync(fd_.get()) != 0 && errno != EINVAL) failed_ = true;
    if (::close(fd_.release()) != 0) failed_ = true;
    if (temp_.empty()) return !failed_;
    const int folder = folder_.get();
    if (!failed_ && ::renameat(folder, temp_.c_str(), folder, target_.c_str()) != 0) failed_ = true;
    // The rename is kept only once the folder is synced; a folder we could only search
    // cannot be synced (EBADF, EINVAL, EACCES), but a sync that fails to write is a failed save.
    if (failed_)
        ::unlinkat(folder, temp_.c_str(), 0);
    else if (::fsync(folder) != 0 && (errno == EIO || errno == ENOSPC || errno == EDQUOT))
        failed_ = true;
    temp_.clear();
    return !failed_;
}

void TextWriter::discard() {
    if (!fd_.valid()) return;
    fd_.reset();
    if (!temp_.empty()) ::unlinkat(folder_.get(), temp_.c_str(), 0);
    temp_.clear();
}

}  // namespace vx
