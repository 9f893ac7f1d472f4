#include "text_writer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "host_files.h"

namespace vx {

namespace {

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

void syncFolder(const std::string& dir) {
    UniqueFd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid()) ::fsync(fd.get());
}

std::string folderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

TextWriter::TextWriter(Key, UniqueFd fd, std::string target, std::string temp)
    : fd_(std::move(fd)), target_(std::move(target)), temp_(std::move(temp)) {}

TextWriter::~TextWriter() { discard(); }

std::unique_ptr<TextWriter> TextWriter::open(const std::string& path, bool listed) {
    std::string target = path;
    struct stat info {};
    bool exists = false;
    if (listed) {
        // A listed entry may be a link; the file it leads to is the one replaced.
        std::optional<std::string> real = realPath(path);
        if (!real || ::stat(real->c_str(), &info) != 0) return nullptr;
        if (!S_ISREG(info.st_mode) || !hostWritable(*real, info)) return nullptr;
        target = *real;
        exists = true;
    } else if (::lstat(path.c_str(), &info) == 0 || errno != ENOENT) {
        return nullptr;
    }

    std::string temp = joinHost(folderOf(target), ".vx-save-XXXXXX");
    UniqueFd fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.valid()) {
        if (::fchmod(fd.get(), exists ? (info.st_mode & 07777) : creationMode()) != 0) {
            ::unlink(temp.c_str());
            return nullptr;
        }
        // Keeping the owner works only for root or when it is us already; either is fine.
        if (exists) {
            int kept = ::fchown(fd.get(), info.st_uid, info.st_gid);
            (void)kept;
        }
        return std::make_unique<TextWriter>(Key{}, std::move(fd), target, temp);
    }
    // A folder we may not create files in can still hold a file we may change: write that
    // one in place. Any other reason (a full disk, say) would fail in place as well.
    if (!exists || (errno != EACCES && errno != EPERM)) return nullptr;
    fd = UniqueFd(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW));
    if (!fd.valid()) return nullptr;
    return std::make_unique<TextWriter>(Key{}, std::move(fd), target, std::string{});
}

bool TextWriter::flush() {
    if (!failed_ && len_ > 0 && !writeAll(fd_.get(), buf_.data(), len_)) failed_ = true;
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
    if (!failed_ && ::fsync(fd_.get()) != 0 && errno != EINVAL) failed_ = true;
    if (::close(fd_.release()) != 0) failed_ = true;
    if (temp_.empty()) return !failed_;
    if (!failed_ && ::rename(temp_.c_str(), target_.c_str()) != 0) failed_ = true;
    if (failed_) {
        ::unlink(temp_.c_str());
    } else {
        syncFolder(folderOf(target_));
    }
    temp_.clear();
    return !failed_;
}

void TextWriter::discard() {
    if (!fd_.valid()) return;
    fd_.reset();
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

}  // namespace vx
