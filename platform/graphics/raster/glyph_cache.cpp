#include "glyph_cache.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include "glyph_rasterizer.h"

namespace vx {

namespace {

constexpr std::string_view kMagic = "VXGLYPH2";
// Far beyond 256 glyphs of any size a screen asks for; a larger file is not ours.
constexpr std::size_t kMostFileBytes = std::size_t(8) << 20;
constexpr std::size_t kMostText = 4096;
// The file ends in the CRC-32 of all that comes before it.
constexpr std::size_t kCheckBytes = 4;
constexpr std::string_view kFilePrefix = "glyphs-";
constexpr std::string_view kPartSuffix = ".part";

class Encoder {
public:
    void u8(unsigned v) { out_ += char(v & 0xFF); }
    void u16(unsigned v) {
        u8(v);
        u8(v >> 8);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void i32(int v) { u32(std::uint32_t(v)); }
    void text(std::string_view s) {
        u32(std::uint32_t(s.size()));
        out_ += s;
    }
    void bytes(const std::uint8_t* p, std::size_t n) { out_.append(reinterpret_cast<const char*>(p), n); }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads what Encoder wrote; once anything is missing every later read fails too.
class Decoder {
public:
    explicit Decoder(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return ok_ && in_.empty(); }
    unsigned u8() {
        if (!need(1)) return 0;
        unsigned v = static_cast<unsigned char>(in_[0]);
        in_.remove_prefix(1);
        return v;
    }
    unsigned u16() {
        unsigned lo = u8();
        return lo | u8() << 8;
    }
    std::uint32_t u32() {
        std::uint32_t lo = u16();
        return lo | std::uint32_t(u16()) << 16;
    }
    int i32() { return int(u32()); }
    std::string_view text() {
        std::uint32_t n = u32();
        if (n > kMostText || !need(n)) return {};
        std::string_view s = in_.substr(0, n);
        in_.remove_prefix(n);
        return s;
    }
    const std::uint8_t* bytes(std::size_t n) {
        if (!need(n)) return nullptr;
        const auto* p = reinterpret_cast<const std::uint8_t*>(in_.data());
        in_.remove_prefix(n);
        return p;
    }

private:
    bool need(std::size_t n) {
        if (ok_ && in_.size() >= n) return true;
        ok_ = false;
        return false;
    }
    std::string_view in_;
    bool ok_ = true;
};

// The FontInfo numbers in one fixed order, for both directions: that of kFontInfoRanges,
// which names each of them once.
template <typename Info, typename Visit>
void eachNumber(Info& fi, Visit&& visit) {
    for (const FontInfoRange& r : kFontInfoRanges) visit(fi.*r.field);
}

// FNV-1a: a name for the key's file; the key itself is in the file and compared whole.
std::uint64_t hashOf(std::string_view s) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// zlib's CRC-32: the module has zlib loaded for its PNG writer already, and it reads a start's
// cache file in a few tens of thousands of instructions.
std::uint32_t checksumOf(std::string_view s) {
    return std::uint32_t(::crc32(0L, reinterpret_cast<const Bytef*>(s.data()), uInt(s.size())));
}

struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

bool writeAll(int fd, std::string_view s) {
    while (!s.empty()) {
        ssize_t n = ::write(fd, s.data(), s.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        s.remove_prefix(std::size_t(n));
    }
    return true;
}

// Each missing folder made for the user alone, as the XDG base directory rules ask.
bool makePrivateFolders(const std::filesystem::path& dir) {
    std::filesystem::path at;
    for (const auto& part : dir) {
        at /= part;
        if (::mkdir(at.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// The process that writes `name`, when it is a temporary file of ours:
// glyphs-<16 hex digits>.<process>.part. 0 for any other name.
pid_t writerOf(std::string_view name) {
    constexpr std::size_t kHashDigits = 16;
    if (name.substr(0, kFilePrefix.size()) != kFilePrefix || name.size() <= kPartSuffix.size() ||
        name.substr(name.size() - kPartSuffix.size()) != kPartSuffix)
        return 0;
    name.remove_prefix(kFilePrefix.size());
    name.remove_suffix(kPartSuffix.size());
    if (name.size() < kHashDigits + 2 || name[kHashDigits] != '.') return 0;
    for (std::size_t i = 0; i < kHashDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i]))) return 0;
    name.remove_prefix(kHashDigits + 1);
    if (name.size() > 9) return 0;
    pid_t pid = 0;
    for (char c : name) {
        if (c < '0' || c > '9') return 0;
        pid = pid * 10 + (c - '0');
    }
    return pid;
}

// A write killed part way leaves its temporary file behind, of no use to anyone once its
// process is gone; this process's own is left by an earlier one that had its number.
void sweepStaleParts(const std::filesystem::path& dir) {
    DIR* folder = ::opendir(dir.c_str());
    if (!folder) return;
    while (const dirent* entry = ::readdir(folder)) {
        const pid_t pid = writerOf(entry->d_name);
        if (pid > 0 && (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)))
            ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

}  // namespace

std::string glyphCacheKey(const std::string& facePath, int faceIndex, int pixelSize) {
    struct stat st {};
    if (facePath.empty() || ::stat(facePath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return "rendering " + std::to_string(kGlyphRendering) + "|freetype " + std::to_string(FREETYPE_MAJOR) + "." + std::to_string(FREETYPE_MINOR) + "." +
           std::to_string(FREETYPE_PATCH) + "|" + facePath + "|face " + std::to_string(faceIndex) + "|dev " +
           std::to_string(st.st_dev) + "|inode " + std::to_string(st.st_ino) + "|size " + std::to_string(st.st_size) +
           "|mtime " + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + "|pixels " +
           std::to_string(pixelSize);
}

std::filesystem::path glyphCacheFile(const std::string& key) {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && xdg[0] == '/')
        base = xdg;
    else if (home && home[0] == '/')
        base = std::filesystem::path(home) / ".cache";
    // A key longer than a file may hold is not cached.
    if (base.empty() || key.empty() || key.size() > kMostText) return {};
    char name[40];
    std::snprintf(name, sizeof name, "%s%016llx", kFilePrefix.data(), static_cast<unsigned long long>(hashOf(key)));
    return base / "vexolan" / name;
}

std::string encodeGlyphCache(const std::string& key, const FontInfo& info, const GlyphAtlas& atlas,
                             const std::bitset<256>& rendered) {
    Encoder e;
    e.bytes(reinterpret_cast<const std::uint8_t*>(kMagic.data()), kMagic.size());
    e.text(key);
    e.text(info.family);
    e.text(info.face);
    eachNumber(info, [&](const int& v) { e.i32(v); });
    e.u8((info.fixedPitch ? 1 : 0) | (info.outline ? 2 : 0));
    e.u16(unsigned(rendered.count()));
    for (int code = 0; code < 256; ++code) {
        if (!rendered.test(std::size_t(code))) continue;
        const GlyphBox& g = atlas.glyph(static_cast<unsigned char>(code));
        e.u8(unsigned(code));
        e.i32(g.advance);
        e.i32(g.left);
        e.i32(g.top);
        e.u16(unsigned(g.width));
        e.u16(unsigned(g.height));
        if (g.width > 0 && g.height > 0) e.bytes(atlas.coverage(g), std::size_t(g.width) * std::size_t(g.height));
    }
    std::string out = e.take();
    Encoder check;
    check.u32(checksumOf(out));
    return out + check.take();
}

std::optional<CachedGlyphs> decodeGlyphCache(std::string_view bytes, const std::string& key) {
    if (bytes.size() > kMostFileBytes || bytes.size() < kMagic.size() + kCheckBytes) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - kCheckBytes);
    if (Decoder(bytes.substr(body.size())).u32() != checksumOf(body)) return std::nullopt;
    // Whole, and then every number within what the font makes of a face.
    Decoder d(body);
    const std::uint8_t* magic = d.bytes(kMagic.size());
    if (!magic || std::memcmp(magic, kMagic.data(), kMagic.size()) != 0) return std::nullopt;
    if (d.text() != key || !d.ok()) return std::nullopt;
    CachedGlyphs out;
    // The coverage is most of the file: room for all of it at once.
    out.atlas.reserve(bytes.size());
    out.info.family = std::string(d.text());
    out.info.face = std::string(d.text());
    eachNumber(out.info, [&](int& v) { v = d.i32(); });
    unsigned flags = d.u8();
    out.info.fixedPitch = (flags & 1) != 0;
    out.info.outline = (flags & 2) != 0;
    unsigned count = d.u16();
    if (!d.ok() || !fontInfoInBounds(out.info) || flags > 3 || count > 256) return std::nullopt;
    for (unsigned i = 0; i < count; ++i) {
        unsigned code = d.u8();
        GlyphBox g;
        g.advance = d.i32();
        g.left = d.i32();
        g.top = d.i32();
        g.width = int(d.u16());
        g.height = int(d.u16());
        // A blank glyph has neither width nor height.
        if (!d.ok() || out.rendered.test(code) || !glyphInBounds(g) || (g.width == 0) != (g.height == 0))
            return std::nullopt;
        if (g.width > 0) {
            const std::uint8_t* rows = d.bytes(std::size_t(g.width) * std::size_t(g.height));
            if (!rows) return std::nullopt;
            g.offset = out.atlas.addBitmap(rows, g.width, g.height, g.width);
        }
        out.atlas.setGlyph(static_cast<unsigned char>(code), g);
        out.rendered.set(code);
    }
    if (!d.atEnd()) return std::nullopt;
    return out;
}

std::optional<CachedGlyphs> readGlyphCache(const std::filesystem::path& file, const std::string& key) {
    if (file.empty() || key.empty()) return std::nullopt;
    Descriptor fd{::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY)};
    struct stat st {};
    // Only the user's own file: another's, in a folder anyone may write, could hold anything.
    if (fd.fd < 0 || ::fstat(fd.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        st.st_size <= 0 || std::size_t(st.st_size) > kMostFileBytes)
        return std::nullopt;
    // Not cleared first: every byte is read into it.
    const std::size_t size = std::size_t(st.st_size);
    auto bytes = std::make_unique_for_overwrite<char[]>(size);
    std::size_t got = 0;
    while (got < size) {
        ssize_t n = ::read(fd.fd, bytes.get() + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        got += std::size_t(n);
    }
    return decodeGlyphCache({bytes.get(), size}, key);
}

bool writeGlyphCache(const std::filesystem::path& file, const std::string& key, const FontInfo& info,
                     const GlyphAtlas& atlas, const std::bitset<256>& rendered) {
    if (file.empty() || key.empty() || key.size() > kMostText) return false;
    const std::filesystem::path dir = file.parent_path();
    if (!makePrivateFolders(dir)) return false;
    sweepStaleParts(dir);
    const std::filesystem::path part = file.string() + "." + std::to_string(::getpid()) + std::string(kPartSuffix);
    bool ok = false;
    {
        Descriptor fd{::open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600)};
        if (fd.fd < 0) return false;
        ok = writeAll(fd.fd, encodeGlyphCache(key, info, atlas, rendered));
    }
    if (ok) ok = ::rename(part.c_str(), file.c_str()) == 0;
    if (!ok) ::unlink(part.c_str());
    return ok;
}

}  // namespace vx
