// The FreeType system font: face choice, metrics at the screen's size, and drawing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "cell_surface.h"
#include "font.h"
#include "raster_surface.h"
#include "system_font.h"
#include "scoped_env.h"

namespace vx {
namespace {

// Faces named by file are looked up here; the tests skip a case whose file is not installed.
constexpr const char* kDejaVuDir = "/usr/share/fonts/truetype/dejavu/";

// The font takes unsigned characters, so code page bytes such as 0x82 pass through the cast as
// they are.
const unsigned char* bytes(const char* s) { return reinterpret_cast<const unsigned char*>(s); }

// A null pmFont asks for the default face. A failed open is reported here with its error text, but
// ASSERT cannot be used in a function that returns a value, so each caller must check the pointer
// itself before using it.
std::unique_ptr<Font> openWith(const char* pmFont, int screenHeight = 480) {
    ScopedEnv env("PM_FONT", pmFont);
    std::string error;
    auto font = openSystemFont(screenHeight, error);
    EXPECT_TRUE(font) << error;
    return font;
}

// The bounding box of the pixels that differ from black.
Rect inkBox(const RasterSurface& s) {
    // Stays empty if no pixel is lit, which callers test with empty(). The right and bottom edges
    // lie one past the last lit pixel: a single pixel at 10,29 gives 10,29 to 11,30.
    Rect box;
    for (int y = 0; y < s.size().h; ++y)
        for (int x = 0; x < s.size().w; ++x)
            if (s.pixel(x, y) != 0) box = box.unite({x, y, x + 1, y + 1});
    return box;
}

// Each call draws on a fresh black surface with the pen at the same place, so the boxes of two
// characters can be compared directly. The pen at 10,30 leaves room on all sides for the small
// sizes used here.
Rect inkOf(const Font& font, unsigned char c) {
    RasterSurface s({40, 40});
    font.draw(s, 10, 30, &c, 1, 0xFFFFFF, s.bounds());
    return inkBox(s);
}

TEST(SystemFont, DefaultIsDejaVuSansWithConsistentMetrics) {
    auto font = openWith(nullptr);
    ASSERT_TRUE(font);
    const FontInfo& fi = font->info();
    EXPECT_EQ(fi.family, "DejaVu Sans");
    EXPECT_EQ(fi.face, "DejaVu Sans");
    EXPECT_EQ(fi.emInc, 12);
    EXPECT_EQ(fi.emHeight, 12);
    EXPECT_EQ(fi.maxBaselineExt, fi.ascender + fi.descender);
    EXPECT_GE(fi.internalLeading, 0);
    // The leading is what the line height has beyond the em: a line of 15 pixels with an em of 12
    // would have 3.
    EXPECT_EQ(fi.internalLeading, fi.maxBaselineExt - fi.emHeight);
    EXPECT_GE(fi.aveCharWidth, 5);
    EXPECT_LE(fi.aveCharWidth, 9);
    EXPECT_GT(fi.descender, 0);
    EXPECT_GT(fi.xHeight, 0);
    EXPECT_LT(fi.xHeight, fi.ascender);
    EXPECT_GT(fi.lowerCaseDescent, 0);
    EXPECT_LE(fi.lowerCaseAscent, fi.ascender);
    EXPECT_GE(fi.underscoreSize, 1);
    EXPECT_GT(fi.strikeoutPosition, 0);
    EXPECT_EQ(fi.nominalPointSize, 90);
    EXPECT_TRUE(fi.outline);
    EXPECT_FALSE(fi.fixedPitch);
    // Checks only that no advance exceeds the maximum; that the maximum is really reached is
    // tested separately below.
    for (int c = 0; c < 256; ++c) EXPECT_LE(font->advance((unsigned char)c), fi.maxCharInc);
}

TEST(SystemFont, EmSizeFollowsTheScreenHeight) {
    struct Case { int screenHeight; int em; };
    // The expected sizes are a fortieth of the height, rounded down, but at least 10: 768 / 40 is
    // 19.2 and gives 19, while 200 / 40 is 5 and is raised to 10, as is a height of 0.
    for (Case c : {Case{480, 12}, Case{600, 15}, Case{768, 19}, Case{960, 24}, Case{200, 10}, Case{0, 10}}) {
        auto font = openWith(nullptr, c.screenHeight);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->info().emInc, c.em) << "screen height " << c.screenHeight;
    }
}

// The widest advance is found without loading every glyph; it must still be the widest of all.
TEST(SystemFont, MaxCharIncIsTheWidestAdvance) {
    const std::string dir = kDejaVuDir;
    for (const char* file : {"DejaVuSans.ttf", "DejaVuSerif.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansCondensed.ttf",
                             "DejaVuSansMono.ttf"}) {
        if (!std::filesystem::exists(dir + file)) continue;
        // Advances are rounded to whole pixels at each size, so the widest character at one size
        // need not be the widest at another. The range starts at 200 lines, where the em is at its
        // minimum.
        for (int screenHeight : {200, 480, 600, 768, 1200}) {
            SCOPED_TRACE(std::string(file) + " on " + std::to_string(screenHeight) + " lines");
            auto font = openWith((dir + file).c_str(), screenHeight);
            ASSERT_TRUE(font);
            int widest = 0;
            for (int c = 0; c < 256; ++c) widest = std::max(widest, font->advance((unsigned char)c));
            // Equality catches a maximum that is too large as well as one that misses a wide
            // character.
            EXPECT_EQ(font->info().maxCharInc, widest);
        }
    }
}

TEST(SystemFont, AdvancesAreWholePixelsThatAddUpAndFollowTheGlyphs) {
    auto font = openWith(nullptr);
    ASSERT_TRUE(font);
    // A hex escape runs on through every hex digit after it. The t ends the first one here; a
    // letter from a to f in its place would become part of the number.
    const char* text = "The quick brown fox, 12.50 \x82t\x82";  // two é in code page 850
    int sum = 0;
    // Plain char may be signed, and 0x82 would then be negative, so the cast is needed for it to
    // name the right character.
    for (const char* p = text; *p; ++p) sum += font->advance((unsigned char)*p);
    // The width of a run is exactly the sum of its advances, with no kerning and no fractions
    // carried from one character to the next.
    EXPECT_EQ(font->textWidth(bytes(text), int(std::strlen(text))), sum);
    EXPECT_GT(font->advance('W'), font->advance('i'));
    EXPECT_GT(inkOf(*font, 'W').width(), inkOf(*font, 'i').width());
    // Control characters must neither move the pen nor leave a mark, even if the face has a glyph
    // for a missing character.
    for (int c : {0x00, 0x09, 0x0D, 0x1F, 0x7F}) {
        EXPECT_EQ(font->advance((unsigned char)c), 0) << c;
        EXPECT_TRUE(inkOf(*font, (unsigned char)c).empty()) << c;
    }
    EXPECT_TRUE(inkOf(*font, ' ').empty());
}

TEST(SystemFont, CodePage850CharactersHaveGlyphs) {
    auto font = openWith(nullptr);
    ASSERT_TRUE(font);
    // é, Ä, ß, a box corner, a full block, the euro-less currency sign.
    for (int c : {0x82, 0x8E, 0xE1, 0xC9, 0xDB, 0xCF}) EXPECT_FALSE(inkOf(*font, (unsigned char)c).empty()) << c;
    // Rows count downwards, so the smaller y0 is the higher top edge. Both letters are drawn on
    // the same baseline.
    Rect e = inkOf(*font, 0x82), plainE = inkOf(*font, 'e');
    EXPECT_LT(e.y0, plainE.y0) << "the accent sits above the letter";
}

TEST(SystemFont, TextInksOnlyItsBoxAndItsClip) {
    auto font = openWith(nullptr);
    ASSERT_TRUE(font);
    const FontInfo& fi = font->info();
    RasterSurface s({60, 40});
    const int x = 20, baseline = 25;
    int width = font->textWidth(bytes("Hi"), 2);
    font->draw(s, x, baseline, bytes("Hi"), 2, 0xFFFFFF, s.bounds());
    // The cell that the metrics promise for the run: ascender rows above the baseline, descender
    // rows below it, and as wide as textWidth says.
    Rect box{x, baseline - fi.ascender, x + width, baseline + fi.descender};
    Rect ink = inkBox(s);
    ASSERT_FALSE(ink.empty());
    EXPECT_TRUE(box.contains(ink)) << "ink " << ink.x0 << "," << ink.y0 << "-" << ink.x1 << "," << ink.y1;
    // The bottom edge is exclusive, so with the baseline at 25 the lowest lit row is 24.
    EXPECT_EQ(ink.y1, baseline) << "H and i stand on the baseline";
    int solid = 0;
    for (int py = ink.y0; py < ink.y1; ++py)
        for (int px = ink.x0; px < ink.x1; ++px) solid += s.pixel(px, py) == 0xFFFFFF;
    EXPECT_GT(solid, 0) << "hinted strokes reach full coverage";

    RasterSurface clipped({60, 40});
    // Cuts the run at half its width but leaves the full height, so only the right edge of the
    // clip is at work.
    Rect clip{x, 0, x + width / 2, 40};
    font->draw(clipped, x, baseline, bytes("Hi"), 2, 0xFFFFFF, clip);
    Rect clippedInk = inkBox(clipped);
    ASSERT_FALSE(clippedInk.empty());
    EXPECT_TRUE(clip.contains(clippedInk));
    // Inside the clip each pixel must match the unclipped drawing: clipping may only cut glyphs,
    // not shift or blend them differently.
    for (int py = 0; py < 40; ++py)
        for (int px = clip.x0; px < clip.x1; ++px) ASSERT_EQ(clipped.pixel(px, py), s.pixel(px, py));
}

TEST(SystemFont, BlendsEdgesOverTheBackground) {
    auto font = openWith(nullptr);
    ASSERT_TRUE(font);
    RasterSurface s({40, 40});
    // Background and text share no colour channel, so a pixel that is neither pure blue nor pure
    // red must be a mixture of the two.
    s.fill(s.bounds(), 0x0000FF);
    font->draw(s, 5, 30, bytes("@"), 1, 0xFF0000, s.bounds());
    bool partial = false;
    for (int py = 0; py < 40 && !partial; ++py)
        for (int px = 0; px < 40; ++px) {
            Rgb p = s.pixel(px, py);
            if (p != 0x0000FF && p != 0xFF0000) {
                EXPECT_EQ(p & 0x00FF00, 0u) << "a blend of red and blue has no green";
                partial = true;
                // One mixed pixel is enough; the break leaves the row and the outer condition then
                // ends the scan.
                break;
            }
        }
    EXPECT_TRUE(partial) << "antialiased edges mix the colours";
}

TEST(SystemFont, DrawsNothingOnCells) {
    auto font = openWith(nullptr);
    ASSERT_TRUE(font);
    CellSurface cells({10, 3});
    // Drops whatever damage the surface may hold from its creation, so that a rectangle found
    // afterwards can come only from draw().
    cells.clearDamage();
    font->draw(cells, 0, 2, bytes("Hi"), 2, 0xFFFFFF, cells.bounds());
    EXPECT_TRUE(cells.damaged().empty());
}

// PM_FONT names a face by fontconfig name or by file; anything unusable falls back to DejaVu Sans.
TEST(SystemFont, PmFontChoosesTheFace) {
    struct Case {
        const char* pmFont;
        const char* needsFile;  // skip the case without it
        const char* family;
        const char* face;
        bool fixedPitch;
    };
    // The table below keeps a pointer into this string, so it must outlive the cases and stay
    // unchanged.
    const std::string mono = std::string(kDejaVuDir) + "DejaVuSansMono.ttf";
    const Case cases[] = {
        {"DejaVu Serif", "DejaVuSerif.ttf", "DejaVu Serif", "DejaVu Serif", false},
        {"dejavu serif", "DejaVuSerif.ttf", "DejaVu Serif", "DejaVu Serif", false},
        {"DejaVu Sans:bold", "DejaVuSans-Bold.ttf", "DejaVu Sans", "DejaVu Sans Bold", false},
        {mono.c_str(), "DejaVuSansMono.ttf", "DejaVu Sans Mono", "DejaVu Sans Mono", true},
        {"", nullptr, "DejaVu Sans", "DejaVu Sans", false},
        {"No Such Face 123", nullptr, "DejaVu Sans", "DejaVu Sans", false},
        {"/nonexistent/face.ttf", nullptr, "DejaVu Sans", "DejaVu Sans", false},
        {"/etc/hostname", nullptr, "DejaVu Sans", "DejaVu Sans", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pmFont);
        // Cases without needsFile expect the default face and run on any machine.
        if (c.needsFile && !std::filesystem::exists(std::string(kDejaVuDir) + c.needsFile)) continue;
        auto font = openWith(c.pmFont);
        ASSERT_TRUE(font);
        EXPECT_EQ(font->info().family, c.family);
        // The family alone cannot tell a bold face from the regular one: "DejaVu Sans:bold" keeps
        // the family DejaVu Sans and differs only in the face name.
        EXPECT_EQ(font->info().face, c.face);
        EXPECT_EQ(font->info().fixedPitch, c.fixedPitch);
        // The size depends on the screen height and not on the face, so with the default 480 lines
        // it is 12 in every case.
        EXPECT_EQ(font->info().emInc, 12);
    }
}

// A FIFO, a device or a folder is no font file: the start goes on with DejaVu Sans at once
// instead of waiting for a writer that never comes (the alarm fails a hang).
TEST(SystemFontDeathTest, PmFontNamingNoPlainFileFallsBackAtOnce) {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char dir[] = "/tmp/vxfont-XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    const std::string fifo = std::string(dir) + "/face.ttf";
    // Nothing ever opens the FIFO for writing, so an ordinary blocking open for reading would wait
    // forever. Its name ends in .ttf, so the extension does not give it away.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/zero"), std::string(dir)}) {
        SCOPED_TRACE(path);
        // The statement runs in a child process, so neither the alarm nor PM_FONT reaches the
        // other tests. If the open hangs, the signal kills the child, which does not count as an
        // exit with code 0.
        EXPECT_EXIT(
            {
                ::alarm(10);
                ScopedEnv env("PM_FONT", path.c_str());
                std::string error;
                auto font = openSystemFont(480, error);
                std::_Exit(font && font->info().family == "DejaVu Sans" ? 0 : 1);
            },
            testing::ExitedWithCode(0), "");
    }
    ::unlink(fifo.c_str());
    ::rmdir(dir);
}

// Which family stands behind this generic name depends on the machine's fontconfig setup, so only
// the pitch is checked and the family is printed on failure.
TEST(SystemFont, GenericMonospaceGivesAFixedPitchFace) {
    auto font = openWith("monospace");
    ASSERT_TRUE(font);
    EXPECT_TRUE(font->info().fixedPitch) << font->info().family;
    // The flag alone is not enough: a wide and a narrow letter must really advance by the same
    // amount.
    EXPECT_EQ(font->advance('W'), font->advance('i'));
}

}  // namespace
}  // namespace vx
