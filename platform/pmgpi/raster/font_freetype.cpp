#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdlib>

#include "atlas_font.h"
#include "font_face_metrics.h"
#include "font_face_open.h"
#include "glyph_rasterizer.h"
#include "system_font.h"

namespace vx {

namespace {

// 12 pixels of em on a 480-line screen, growing with the screen so text keeps its share of it.
// At 13 the value table (28 em and 38 average widths) was 19 pixels wider than the client of a
// default 640x480 screen; at 12 it fits whole.
int systemFontPixelSize(int screenHeight) {
    return std::max(10, int(std::lround(screenHeight * 12.0 / 480.0)));
}

// Keeps its face open and renders each glyph the first time it is measured or drawn: a start
// shows few of the 256, and loading them all, hinted, cost a fifth of opening a window.
class FreeTypeFont final : public AtlasFont {
public:
    FreeTypeFont(FontInfo info, GlyphAtlas atlas, std::bitset<256> rendered, FtLibrary library, FtFace face)
        : AtlasFont(std::move(info), std::move(atlas)),
          library_(std::move(library)),
          face_(std::move(face)),
          rendered_(rendered) {}

protected:
    const GlyphBox& drawnGlyph(unsigned char c) const override {
        if (!rendered_.test(c)) {
            rendered_.set(c);
            if (!isControlCharacter(c)) renderGlyph(face_.get(), c, atlasToFill());
        }
        return atlas().glyph(c);
    }

private:
    FtLibrary library_;  // declared before the face, so that it goes after it
    FtFace face_;
    mutable std::bitset<256> rendered_;
};

}  // namespace

std::unique_ptr<Font> openSystemFont(int screenHeight, std::string& error) {
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) {
        error = "cannot start FreeType";
        return nullptr;
    }
    FtLibrary library{rawLibrary};
    const char* request = std::getenv("PM_FONT");
    FtFace face = openSystemFace(library.get(), request ? request : "", error);
    if (!face) return nullptr;
    if (FT_Set_Pixel_Sizes(face.get(), 0, FT_UInt(systemFontPixelSize(screenHeight))) != 0) {
        error = std::string("font ") + (face->family_name ? face->family_name : "?") + " cannot be scaled";
        return nullptr;
    }
    GlyphAtlas atlas;
    if (!renderLowerCase(face.get(), atlas, error)) return nullptr;
    std::bitset<256> rendered;
    for (unsigned char c = 'a'; c <= 'z'; ++c) rendered.set(c);
    FontInfo info = measureFace(face.get(), atlas, widestAdvance(face.get()));
    return std::make_unique<FreeTypeFont>(std::move(info), std::move(atlas), rendered, std::move(library),
                                          std::move(face));
}

}  // namespace vx
