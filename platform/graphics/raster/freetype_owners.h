#pragma once
// Owners for FreeType's library and face handles, so every exit path releases them.
#include <memory>
#include <type_traits>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace vx {

struct FtLibraryRelease {
    void operator()(FT_Library lib) const { FT_Done_FreeType(lib); }
};
struct FtFaceRelease {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};

using FtLibrary = std::unique_ptr<std::remove_pointer_t<FT_Library>, FtLibraryRelease>;
using FtFace = std::unique_ptr<std::remove_pointer_t<FT_Face>, FtFaceRelease>;

// 26.6 fixed point to whole pixels, halves rounded up.
constexpr int roundPixels(FT_Pos v) { return int((v + 32) >> 6); }

}  // namespace vx
