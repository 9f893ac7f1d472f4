/*
 * Builds an atlas font in which every visible character is the same solid block, so that text has
 * predictable pixels whatever its letters. makeTestFont adds one bitmap to the atlas, points the
 * character boxes at it, and hands the atlas over together with the fixed metrics. Control
 * characters get no box at all, and blanks get one with an advance only.
 */
#include "test_font.h"

#include <array>

#include "atlas_font.h"

namespace vx {

namespace {

constexpr int kAdvance = 7;
constexpr int kBlockWidth = 5;
constexpr int kBlockHeight = 10;

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }
// Space and the no-break space (0xFF) take room but leave no mark.
bool isBlank(unsigned char c) { return c == 0x20 || c == 0xFF; }

FontInfo testMetrics() {
    FontInfo fi;
    fi.family = "Test";
    fi.face = "Test Blocks";
    fi.emHeight = 12;
    fi.xHeight = 7;
    fi.ascender = 12;
    fi.descender = 4;
    fi.lowerCaseAscent = kBlockHeight;
    fi.lowerCaseDescent = 0;
    // Derived from the figures above: a row of 12 + 4 = 16, and an internal leading of 16 - 12 =
    // 4.
    fi.maxBaselineExt = fi.ascender + fi.descender;
    fi.internalLeading = fi.maxBaselineExt - fi.emHeight;
    fi.externalLeading = 0;
    fi.aveCharWidth = kAdvance;
    fi.maxCharInc = kAdvance;
    fi.emInc = 10;
    fi.underscoreSize = 1;
    fi.underscorePosition = 2;
    fi.strikeoutSize = 1;
    fi.strikeoutPosition = 4;
    fi.nominalPointSize = 100;
    fi.fixedPitch = true;
    fi.outline = false;
    return fi;
}

}  // namespace

std::unique_ptr<Font> makeTestFont() {
    GlyphAtlas atlas;
    std::array<std::uint8_t, kBlockWidth * kBlockHeight> block;
    block.fill(255);
    std::size_t shared = atlas.addBitmap(block.data(), kBlockWidth, kBlockHeight, kBlockWidth);
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int c = 0; c < 256; ++c) {
        auto ch = static_cast<unsigned char>(c);
        if (isControl(ch)) continue;
        GlyphBox box;
        box.advance = kAdvance;
        if (!isBlank(ch)) box = {kAdvance, 1, kBlockHeight, kBlockWidth, kBlockHeight, shared};
        atlas.setGlyph(ch, box);
    }
    return makeAtlasFont(testMetrics(), std::move(atlas));
}

}  // namespace vx
