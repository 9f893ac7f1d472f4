// The system font's glyphs kept between sessions: what a later start reads is what was
// rendered, a face file that changed is rendered again, a cache file that is not whole and
// ours is ignored, and the folder is kept tidy and private.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "glyph_cache.h"
#include "raster_surface.h"
#include "system_font.h"
#include "scoped_env.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// Not the default face, which a face that fails to open falls back to.
constexpr const char* kFace = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// Three glyphs: two with coverage, one blank (a space).
CachedGlyphs fixture() {
    // Two glyphs carry coverage of unlike shapes, 3 by 2 and 1 by 3, so that a reader which mixes
    // up width and height, or one glyph's bytes with the other's, fails the comparison.
    CachedGlyphs g;
    g.info.family = "Face";
    g.info.face = "Face Bold";
    g.info.emHeight = 12;
    g.info.maxBaselineExt = 14;
    g.info.aveCharWidth = 6;
    g.info.fixedPitch = true;
    const std::uint8_t a[] = {0, 128, 255, 64, 32, 16};
    const std::uint8_t b[] = {255, 255, 1};
    GlyphBox box{7, 1, 9, 3, 2, 0};
    // The offset is known once the bitmap is in the atlas, so the box is made with 0 there and
    // given its offset before setGlyph.
    box.offset = g.atlas.addBitmap(a, 3, 2, 3);
    g.atlas.setGlyph('A', box);
    box = {5, 0, 3, 1, 3, 0};
    box.offset = g.atlas.addBitmap(b, 1, 3, 1);
    g.atlas.setGlyph('l', box);
    g.atlas.setGlyph(' ', GlyphBox{4, 0, 0, 0, 0, 0});
    // The blank is marked as rendered too: a space without coverage is a finished glyph, and has
    // to come back as one.
    for (unsigned char c : {'A', 'l', ' '}) g.rendered.set(c);
    return g;
}

// The default key is three letters long, and TakesOnlyAWholeFileMadeForItsKey counts on that in
// its offsets (4 + 3). Another default length moves them all.
std::string encoded(const CachedGlyphs& g, const std::string& key = "key") {
    return encodeGlyphCache(key, g.info, g.atlas, g.rendered);
}

// `bytes` with its last four bytes made the CRC-32 of the rest again, as a file made on
// purpose would have them.
std::string sealed(std::string bytes) {
    // `bytes` must hold at least four bytes, or this subtraction wraps round. What the last four
    // held does not matter, as they are left out of the sum and overwritten.
    const std::size_t body = bytes.size() - 4;
    uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), uInt(body));
    // Lowest byte first: a sum of 0x11223344 is stored as 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes[body + std::size_t(i)] = char((crc >> (8 * i)) & 0xFF);
    return bytes;
}

TEST(GlyphCache, ReadsBackWhatWasWritten) {
    const CachedGlyphs g = fixture();
    auto back = decodeGlyphCache(encoded(g), "key");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->info.family, "Face");
    EXPECT_EQ(back->info.face, "Face Bold");
    EXPECT_EQ(back->info.emHeight, 12);
    EXPECT_EQ(back->info.maxBaselineExt, 14);
    EXPECT_EQ(back->info.aveCharWidth, 6);
    EXPECT_TRUE(back->info.fixedPitch);
    EXPECT_FALSE(back->info.outline);
    EXPECT_EQ(back->rendered, g.rendered);
    for (unsigned char c : {'A', 'l', ' '}) {
        SCOPED_TRACE(c);
        const GlyphBox& want = g.atlas.glyph(c);
        const GlyphBox& got = back->atlas.glyph(c);
        EXPECT_EQ(got.advance, want.advance);
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        // ASSERT rather than EXPECT for the two sizes, since the loop below reads width times
        // height bytes from both atlases and would run past the smaller glyph if they differed.
        ASSERT_EQ(got.width, want.width);
        ASSERT_EQ(got.height, want.height);
        for (int i = 0; i < want.width * want.height; ++i)
            EXPECT_EQ(back->atlas.coverage(got)[i], g.atlas.coverage(want)[i]);
    }
}

TEST(GlyphCache, TakesOnlyAWholeFileMadeForItsKey) {
    const std::string whole = encoded(fixture());
    // Where the glyph count stands: after the magic, the key, both names, 19 numbers, flags.
    const std::size_t countAt = 8 + (4 + 3) + (4 + 4) + (4 + 9) + 19 * 4 + 1;
    // With the fixture's names this comes to 36, which puts the flags at 112 and the glyph count
    // at 113. The offsets follow the fixture's key, names and glyphs, so a change there has to be
    // made here too.
    const std::size_t numbersAt = 8 + (4 + 3) + (4 + 4) + (4 + 9);
    // Glyphs stand in the order of their codes, not in the order the fixture set them: the space
    // (32) comes before A (65) and l (108).
    const std::size_t firstGlyph = countAt + 2;  // the space: its code, three numbers, its width
    // A glyph's head is 17 bytes: 1 for the code, 3 numbers of 4, and 2 each for width and height.
    // The space has no coverage after its head, so A starts right there, at 132, and A's own
    // coverage at 149.
    const std::size_t secondGlyph = firstGlyph + 17;  // A: code, advance, left, top, width, height
    // Works on a copy, so `whole` stays intact for the next case. The bytes overwrite what is
    // there and the length stays the same; numbers are given lowest byte first, so {0x01, 0x04,
    // 0x00, 0x00} is 1025.
    auto patched = [&](std::size_t at, std::initializer_list<unsigned char> bytes) {
        std::string s = whole;
        for (unsigned char b : bytes) s[at++] = char(b);
        return s;
    };
    // Made on purpose: the checksum holds, and only the numbers can tell.
    auto forged = [&](std::size_t at, std::initializer_list<unsigned char> bytes) { return sealed(patched(at, bytes)); };
    struct Case {
        const char* what;
        std::string bytes;
        std::string key;
    };
    // Cases built with forged() have a matching checksum, so it is the check named in the text
    // that must refuse them. The others leave the checksum wrong, the length wrong or the key
    // different. In the case with a byte before the checksum, "crc." merely fills the four places
    // that sealed() overwrites.
    const Case cases[] = {
        {"another key", whole, "other"},
        {"another magic", forged(0, {'X'}), "key"},
        {"a byte too many", whole + '\0', "key"},
        {"a byte too many before the checksum", sealed(whole.substr(0, whole.size() - 4) + '\0' + "crc."), "key"},
        {"a byte changed, the checksum as it was", patched(secondGlyph + 17, {0x01}), "key"},
        {"the checksum changed", patched(whole.size() - 1, {uint8_t(whole.back() ^ 0x80)}), "key"},
        {"more glyphs than characters", forged(countAt, {0x01, 0x01}), "key"},
        {"a character twice", forged(firstGlyph, {'A'}), "key"},
        {"a glyph wider than any", forged(firstGlyph + 13, {0xFF, 0xFF}), "key"},
        {"a glyph with width and no height", forged(firstGlyph + 13, {0x01, 0x00}), "key"},
        {"an advance beyond any font's", forged(secondGlyph + 1, {0xFF, 0xFF, 0xFF, 0x7F}), "key"},
        {"a negative advance", forged(secondGlyph + 1, {0xFF, 0xFF, 0xFF, 0xFF}), "key"},
        {"a glyph far to the left", forged(secondGlyph + 5, {0x00, 0x00, 0x00, 0x80}), "key"},
        {"a glyph far above the baseline", forged(secondGlyph + 9, {0x00, 0x00, 0x01, 0x00}), "key"},
        {"a negative em", forged(numbersAt, {0xFF, 0xFF, 0xFF, 0xFF}), "key"},
        {"an ascender beyond any font's", forged(numbersAt + 2 * 4, {0xFF, 0xFF, 0xFF, 0x7F}), "key"},
        {"a row height beyond any font's", forged(numbersAt + 11 * 4, {0x01, 0x04, 0x00, 0x00}), "key"},
        {"flags no font sets", forged(countAt - 1, {0x05}), "key"},
        {"nothing", "", "key"},
    };
    for (const Case& c : cases) EXPECT_FALSE(decodeGlyphCache(c.bytes, c.key)) << c.what;
    // Shows that a forged file can be accepted at all. Without it, a mistake in sealed() would
    // make the forged cases above pass for the wrong reason. It also fixes the limit as inclusive.
    ASSERT_TRUE(decodeGlyphCache(forged(secondGlyph + 1, {0x00, 0x04, 0x00, 0x00}), "key"))
        << "an advance of 1024, the most a font has, is taken";
    for (std::size_t n = 0; n < whole.size(); ++n)
        EXPECT_FALSE(decodeGlyphCache(whole.substr(0, n), "key")) << "cut at " << n;
    // Any bit flipped is refused, and any byte changed, the file sealed again or not, is read
    // safely, whether or not the result is taken.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // A CRC-32 catches every single flipped bit, including one in the checksum itself, so here
        // a refusal can be demanded for each position.
        for (int bit = 0; bit < 8; ++bit)
            EXPECT_FALSE(decodeGlyphCache(patched(at, {uint8_t(whole[at] ^ (1 << bit))}), "key"))
                << "bit " << bit << " of byte " << at;
        (void)decodeGlyphCache(forged(at, {uint8_t(whole[at] ^ 0xA5)}), "key");
    }
}

TEST(GlyphCache, AKeyTooLongForAFileIsNotCached) {
    const CachedGlyphs g = fixture();
    const fs::path dir = fs::temp_directory_path() / ("vx_glyph_key_" + std::to_string(getpid()));
    ScopedEnv cache("XDG_CACHE_HOME", dir.string());
    // The two lengths stand on either side of the limit: a key of 4096 characters still gets a
    // file name, one of 4097 gets an empty path.
    const std::string longest(4096, 'k'), tooLong(4097, 'k');
    EXPECT_FALSE(glyphCacheFile(longest).empty());
    EXPECT_TRUE(glyphCacheFile(tooLong).empty());
    EXPECT_FALSE(writeGlyphCache(dir / "vexolan" / "glyphs", tooLong, g.info, g.atlas, g.rendered));
    // The key has to be refused before any folder is made, so a write that fails this way leaves
    // nothing behind.
    EXPECT_FALSE(fs::exists(dir / "vexolan" / "glyphs"));
    fs::remove_all(dir);
}

TEST(GlyphCache, MakesMissingFoldersForTheUserAlone) {
    const CachedGlyphs g = fixture();
    const fs::path top = fs::temp_directory_path() / ("vx_glyph_dirs_" + std::to_string(getpid()));
    // A folder left by an earlier run would keep the mode it had, and the test is about folders
    // that the write itself makes. Even `top` must be missing.
    fs::remove_all(top);
    const fs::path file = top / "cache" / "vexolan" / "glyphs-0000000000000000";
    ASSERT_TRUE(writeGlyphCache(file, "key", g.info, g.atlas, g.rendered));
    for (const fs::path& dir : {top, top / "cache", top / "cache" / "vexolan"}) {
        struct stat st {};
        ASSERT_EQ(::stat(dir.c_str(), &st), 0) << dir;
        // The mask takes in the set-id and sticky bits as well as the permissions, so those must
        // be clear too.
        EXPECT_EQ(st.st_mode & 07777, 0700u) << dir;
    }
    fs::remove_all(top);
}

// The number of a process that has ended.
pid_t endedProcess() {
    pid_t child = fork();
    // _exit rather than exit, so that the copy does not run the test program's exit handlers or
    // flush its buffered output a second time.
    if (child == 0) _exit(0);
    int status = 0;
    // Until it is waited for, an ended child remains as a zombie and its number still counts as a
    // process in use. The wait is what makes the writer look gone.
    waitpid(child, &status, 0);
    return child;
}

TEST(GlyphCache, AWriteSweepsTheTemporaryFilesOfWritersThatAreGone) {
    const CachedGlyphs g = fixture();
    const fs::path dir = fs::temp_directory_path() / ("vx_glyph_parts_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string name = "glyphs-0123456789abcdef";
    const std::string gone = name + "." + std::to_string(endedProcess()) + ".part";
    const std::string mine = name + "." + std::to_string(getpid()) + ".part";
    const std::string alive = name + "." + std::to_string(getppid()) + ".part";
    // Near misses of a temporary file's name: another stem, too few digits after the dash, a
    // process number with a letter in it, and no process number. A sweep that matched on ".part"
    // alone would delete them.
    const std::string others[] = {"notes.part", "glyphs-0123.1.part", name + ".1x.part", name + ".part"};
    for (const std::string& n : {gone, mine, alive}) std::ofstream(dir / n) << "half";
    for (const std::string& n : others) std::ofstream(dir / n) << "not ours";
    // The file written has another name than the stem of the leftovers, so the sweep must cover
    // the whole folder and not just the temporaries of the file being written.
    ASSERT_TRUE(writeGlyphCache(dir / "glyphs-fedcba9876543210", "key", g.info, g.atlas, g.rendered));
    EXPECT_FALSE(fs::exists(dir / gone)) << "its writer has ended";
    // This process is alive, yet a leftover with its own number goes as well: being alive protects
    // the files of other processes.
    EXPECT_FALSE(fs::exists(dir / mine));
    EXPECT_TRUE(fs::exists(dir / alive)) << "its writer may still be writing";
    for (const std::string& n : others) EXPECT_TRUE(fs::exists(dir / n)) << n;
    fs::remove_all(dir);
}

// Each test gets a private copy of the face, which it may touch or overwrite, and a cache folder
// that does not exist yet. A "start" of the program is played by open(), and its end by destroying
// the font, which is when the cache file is written. Tests therefore hold fonts in inner blocks
// and look at the folder after the block closes.
class GlyphCacheFont : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vx_glyphs_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        face_ = dir_ / "face.ttf";
        fs::copy_file(kFace, face_);
        cache_ = dir_ / "cache";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Every character drawn in a grid of its own: what the font shows, pixel by pixel.
    static std::vector<std::uint32_t> drawAll(const Font& font) {
        // Cells are 24 pixels square, with the pen 4 from the left and 18 down. Code 65 falls in
        // column 1, row 4, and is drawn at (28, 114).
        RasterSurface s({16 * 24, 16 * 24});
        for (int code = 0; code < 256; ++code) {
            auto c = static_cast<unsigned char>(code);
            font.draw(s, (code % 16) * 24 + 4, (code / 16) * 24 + 18, &c, 1, 0xFFFFFF, s.bounds());
        }
        return {s.data(), s.data() + std::size_t(s.size().w) * s.size().h};
    }
    // Both variables are set through locals that end with this function, while the cache file is
    // written later, when the font is destroyed. So the font has to settle on its file while it
    // opens. On failure the result is null, and callers check it before use.
    std::unique_ptr<Font> open() {
        ScopedEnv font("PM_FONT", face_.string());
        ScopedEnv cache("XDG_CACHE_HOME", cache_.string());
        std::string error;
        auto f = openSystemFont(480, error);
        EXPECT_TRUE(f) << error;
        return f;
    }
    std::size_t cacheFiles() const {
        std::size_t n = 0;
        std::error_code ec;
        // With an error code given, a folder that does not exist yields an empty walk instead of
        // an exception, so the count is 0 before the first write. Any regular file counts, a
        // leftover temporary one too.
        for (const auto& e : fs::directory_iterator(cache_ / "vexolan", ec)) n += e.is_regular_file() ? 1 : 0;
        return n;
    }
    // New bytes in the face file, its inode, size and times as they were: as far as the
    // cache can tell, the same file.
    void garbleKeepingTimes() {
        struct stat before {};
        ASSERT_EQ(::stat(face_.c_str(), &before), 0);
        {
            // Opened for reading and writing without truncation, so the bytes are replaced in the
            // same inode. The block closes the file before the times are put back; a flush after
            // that would set a new modification time.
            std::fstream f(face_, std::ios::in | std::ios::out | std::ios::binary);
            f.write(std::string(std::size_t(before.st_size), '\x5a').data(), before.st_size);
        }
        // Access and modification times can be put back, but the inode's change time cannot. The
        // helper works as long as the cache's key takes no account of that one.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, face_.c_str(), times, 0), 0);
    }

    fs::path dir_, face_, cache_;
};

TEST_F(GlyphCacheFont, ALaterStartDrawsFromTheCacheWithoutTheFace) {
    std::vector<std::uint32_t> fresh;
    FontInfo info;
    {
        auto font = open();
        ASSERT_TRUE(font);
        // Drawing all 256 codes makes the font render every glyph, so the file kept has them all.
        // A glyph left out would later be sought in the garbled face.
        fresh = drawAll(*font);
        info = font->info();
        EXPECT_EQ(cacheFiles(), 0u) << "kept only when the font goes";
    }
    ASSERT_EQ(cacheFiles(), 1u);
    // From here the face cannot be opened as a font. A start that went to it would fall back to
    // the default face, whose pictures differ from kFace's, and the comparison at the end would
    // fail.
    garbleKeepingTimes();
    auto cached = open();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->info().family, info.family);
    EXPECT_EQ(cached->info().maxBaselineExt, info.maxBaselineExt);
    EXPECT_EQ(cached->info().aveCharWidth, info.aveCharWidth);
    EXPECT_EQ(cached->info().maxCharInc, info.maxCharInc);
    // Compared inside EXPECT_TRUE so that a failure prints the message and not two lists of 147456
    // pixels (384 by 384).
    EXPECT_TRUE(drawAll(*cached) == fresh) << "the cached glyphs differ from the rendered ones";
}

TEST_F(GlyphCacheFont, GlyphsNotKeptAreRenderedFromTheFaceWhenFirstAskedFor) {
    { auto font = open(); }  // keeps the lower-case letters it measured with, and nothing else
    ASSERT_EQ(cacheFiles(), 1u);
    auto cached = open();
    ASSERT_TRUE(cached);
    std::vector<std::uint32_t> shown = drawAll(*cached);
    // The font must go before the folder is removed. Destroyed afterwards, it would write its
    // glyphs again and the next open() would read them, comparing the cache with itself.
    cached.reset();
    fs::remove_all(cache_);
    auto fresh = open();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(drawAll(*fresh) == shown);
}

TEST_F(GlyphCacheFont, AChangedFaceOrABrokenCacheIsRenderedAgain) {
    std::vector<std::uint32_t> fresh;
    {
        auto font = open();
        ASSERT_TRUE(font);
        fresh = drawAll(*font);
    }
    ASSERT_EQ(cacheFiles(), 1u);
    // The same face, touched: another key, another file.
    const auto later = fs::last_write_time(face_) + std::chrono::seconds(5);
    // The bytes are unchanged, so the pictures must match; the new modification time alone has to
    // lead to a different key. The file under the old key stays, hence two files below.
    fs::last_write_time(face_, later);
    {
        auto font = open();
        ASSERT_TRUE(font);
        EXPECT_TRUE(drawAll(*font) == fresh);
    }
    EXPECT_EQ(cacheFiles(), 2u);
    // Every cache file broken: the glyphs are rendered again, and kept again.
    for (const auto& e : fs::directory_iterator(cache_ / "vexolan")) {
        std::ofstream f(e.path(), std::ios::binary | std::ios::trunc);
        f << "VXGLYPH1 not a cache";
    }
    {
        auto font = open();
        ASSERT_TRUE(font);
        EXPECT_TRUE(drawAll(*font) == fresh);
    }
    // glyphCacheFile() looks at this variable, and open() set it just for its own duration.
    ScopedEnv cache("XDG_CACHE_HOME", cache_.string());
    // The numbers have to agree with what open() asks for, or this names a file that no font
    // wrote. The key is taken from the face as it is now, touched, so of the two broken files it
    // picks the one the last start used.
    const std::string key = glyphCacheKey(face_.string(), 0, 12);
    EXPECT_TRUE(readGlyphCache(glyphCacheFile(key), key)) << "not written again";
}

TEST_F(GlyphCacheFont, ADamagedOrAnotherUsersCacheIsRenderedAgainAndKeptWhole) {
    std::vector<std::uint32_t> fresh;
    {
        auto font = open();
        ASSERT_TRUE(font);
        fresh = drawAll(*font);
    }
    ScopedEnv cache("XDG_CACHE_HOME", cache_.string());
    const std::string key = glyphCacheKey(face_.string(), 0, 12);
    const fs::path file = glyphCacheFile(key);
    auto kept = readGlyphCache(file, key);
    ASSERT_TRUE(kept);
    // Encoded from what was read back, this gives the test a whole file's bytes to damage.
    const std::string good = encodeGlyphCache(key, kept->info, kept->atlas, kept->rendered);
    // The glyphs of 0 and 1 swapped, so that 500 would show as 511.
    CachedGlyphs swapped = *kept;
    // Both glyphs are taken from `kept`: read from `swapped`, the second line would get the box
    // that this one has just overwritten. The boxes alone change places; the coverage they point
    // to stays where it is in the atlas.
    swapped.atlas.setGlyph('0', kept->atlas.glyph('1'));
    swapped.atlas.setGlyph('1', kept->atlas.glyph('0'));
    const std::string planted = encodeGlyphCache(key, swapped.info, swapped.atlas, swapped.rendered);
    auto place = [&](const std::string& bytes) {
        // Removing first gives a new file owned by this process, whoever owned the one before.
        // Writing into the old file would keep its owner.
        fs::remove(file);
        std::ofstream(file, std::ios::binary) << bytes;
    };
    place(planted);
    // Proves that the swapped file is well formed and that the swap shows in the picture. The case
    // below, with the same bytes under another owner, can then be refused for its owner alone.
    ASSERT_FALSE(drawAll(*open()) == fresh) << "a planted file of the user's own is the user's to make";

    std::string flipped = good;
    flipped[flipped.size() / 2] = char(flipped[flipped.size() / 2] ^ 0x10);
    struct Case {
        const char* what;
        std::string bytes;
        uid_t owner;
    };
    const Case cases[] = {
        {"a bit flipped in the middle", flipped, ::geteuid()},
        {"the glyphs of 0 and 1 swapped, in another user's file", planted, uid_t(::geteuid() == 0 ? 65534 : 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(c.bytes);
        // Giving a file away normally takes root, so for an ordinary user the second case is
        // skipped with a note and does not fail. Root gives it to 65534; anyone else tries 0, so
        // that the owner differs from the user in either case.
        if (c.owner != ::geteuid() && ::chown(file.c_str(), c.owner, c.owner) != 0) {
            std::printf("skipped: %s, as files cannot be given to another user here\n", c.what);
            continue;
        }
        {
            auto font = open();
            ASSERT_TRUE(font);
            EXPECT_TRUE(drawAll(*font) == fresh);
        }
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        // The bad file must be replaced by a new one, not written over in place, as the other user
        // would then still own it.
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_TRUE(readGlyphCache(file, key)) << "not written again whole";
    }
}

TEST_F(GlyphCacheFont, AFaceWhosePathIsTooLongForAKeyOpensAndIsNotCached) {
    // The path is built up to exactly 4032 characters, short enough to open but too long once the
    // rest of the key is added. Folder names stay at 250 or fewer, as common file systems take no
    // more than 255.
    fs::path dir = dir_;
    while (dir.string().size() < 4032 - 260) dir /= std::string(250, 'd');
    // The 10 is one slash before this folder and the nine characters of "/face.ttf". From a dir_
    // of 20 characters, fifteen folders of 251 with their slashes make 3785; 237 letters follow,
    // giving 4023 for the folder and 4032 for the face.
    dir /= std::string(4032 - 10 - dir.string().size(), 'e');
    fs::create_directories(dir);
    face_ = dir / "face.ttf";
    ASSERT_EQ(face_.string().size(), 4032u);
    fs::copy_file(kFace, face_);
    // The second start shows that the first one's failure to keep anything does no harm to a later
    // one. The cache folder itself has a short path, so it is the key that stops the file.
    for (int start = 0; start < 2; ++start) {
        auto font = open();
        ASSERT_TRUE(font);
    }
    EXPECT_EQ(cacheFiles(), 0u);
}

}  // namespace
}  // namespace vx
