#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "atlas_font.h"
#include "font_face_metrics.h"
#include "font_face_open.h"
#include "glyph_rasterizer.h"

namespace vx {

namespace {

// 12 pixels of em on a 480-line screen, growing with the screen so text keeps its share of it.
// At 13 the value table (28 em and 38 average widths) was 19 pixels wider than the client of a
// default 640x480 screen; at 12 it fits whole.
int systemFontPixelSize(int screenHeight) {
    return std::max(10, int(std::lround(screenHeight * 12.0 / 480.0)));
}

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
    // Everything is rendered now; the face and FreeType are let go on return.
    GlyphAtlas atlas;
    if (!renderCodePage850(face.get(), atlas, error)) return nullptr;
    FontInfo info = measureFace(face.get(), atlas);
    return makeAtlasFont(std::move(info), std::move(atlas));
}

}  // namespace vx
