// The system font's glyphs kept between sessions: what a later start reads is what was
// rendered, a face file that changed is rendered again, and a cache file that is not whole
// and ours is ignored.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    box.offset = g.atlas.addBitmap(a, 3, 2, 3);
    g.atlas.setGlyph('A', box);
    box = {5, 0, 3, 1, 3, 0};
    box.offset = g.atlas.addBitmap(b, 1, 3, 1);
    g.atlas.setGlyph('l', box);
    g.atlas.setGlyph(' ', GlyphBox{4, 0, 0, 0, 0, 0});
    for (unsigned char c : {'A', 'l', ' '}) g.rendered.set(c);
    return g;
}

std::string encoded(const CachedGlyphs& g, const std::string& key = "key") {
    return encodeGlyphCache(key, g.info, g.atlas, g.rendered);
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
    const std::size_t firstGlyph = countAt + 2;  // the space: its code, three numbers, its width
    auto patched = [&](std::size_t at, std::initializer_list<unsigned char> bytes) {
        std::string s = whole;
        for (unsigned char b : bytes) s[at++] = char(b);
        return s;
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::string key;
    };
    const Case cases[] = {
        {"another key", whole, "other"},
        {"another magic", patched(0, {'X'}), "key"},
        {"a byte too many", whole + '\0', "key"},
        {"more glyphs than characters", patched(countAt, {0x01, 0x01}), "key"},
        {"a character twice", patched(firstGlyph, {'A'}), "key"},
        {"a glyph wider than any", patched(firstGlyph + 13, {0xFF, 0xFF}), "key"},
        {"nothing", "", "key"},
    };
    for (const Case& c : cases) EXPECT_FALSE(decodeGlyphCache(c.bytes, c.key)) << c.what;
    for (std::size_t n = 0; n < whole.size(); ++n)
        EXPECT_FALSE(decodeGlyphCache(whole.substr(0, n), "key")) << "cut at " << n;
    // Any byte changed is read safely, whether or not the result is taken.
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string s = whole;
        s[at] = char(s[at] ^ 0xA5);
        (void)decodeGlyphCache(s, "key");
    }
}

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
        RasterSurface s({16 * 24, 16 * 24});
        for (int code = 0; code < 256; ++code) {
            auto c = static_cast<unsigned char>(code);
            font.draw(s, (code % 16) * 24 + 4, (code / 16) * 24 + 18, &c, 1, 0xFFFFFF, s.bounds());
        }
        return {s.data(), s.data() + std::size_t(s.size().w) * s.size().h};
    }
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
        for (const auto& e : fs::directory_iterator(cache_ / "vexolan", ec)) n += e.is_regular_file() ? 1 : 0;
        return n;
    }
    // New bytes in the face file, its inode, size and times as they were: as far as the
    // cache can tell, the same file.
    void garbleKeepingTimes() {
        struct stat before {};
        ASSERT_EQ(::stat(face_.c_str(), &before), 0);
        {
            std::fstream f(face_, std::ios::in | std::ios::out | std::ios::binary);
            f.write(std::string(std::size_t(before.st_size), '\x5a').data(), before.st_size);
        }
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
        fresh = drawAll(*font);
        info = font->info();
        EXPECT_EQ(cacheFiles(), 0u) << "kept only when the font goes";
    }
    ASSERT_EQ(cacheFiles(), 1u);
    garbleKeepingTimes();
    auto cached = open();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->info().family, info.family);
    EXPECT_EQ(cached->info().maxBaselineExt, info.maxBaselineExt);
    EXPECT_EQ(cached->info().aveCharWidth, info.aveCharWidth);
    EXPECT_EQ(cached->info().maxCharInc, info.maxCharInc);
    EXPECT_TRUE(drawAll(*cached) == fresh) << "the cached glyphs differ from the rendered ones";
}

TEST_F(GlyphCacheFont, GlyphsNotKeptAreRenderedFromTheFaceWhenFirstAskedFor) {
    { auto font = open(); }  // keeps the lower-case letters it measured with, and nothing else
    ASSERT_EQ(cacheFiles(), 1u);
    auto cached = open();
    ASSERT_TRUE(cached);
    std::vector<std::uint32_t> shown = drawAll(*cached);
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
    ScopedEnv cache("XDG_CACHE_HOME", cache_.string());
    const std::string key = glyphCacheKey(face_.string(), 0, 12);
    EXPECT_TRUE(readGlyphCache(glyphCacheFile(key), key)) << "not written again";
}

}  // namespace
}  // namespace vx
