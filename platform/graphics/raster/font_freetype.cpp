#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "atlas_font.h"
#include "font_face_metrics.h"
#include "font_face_open.h"
#include "glyph_cache.h"
#include "glyph_rasterizer.h"
#include "system_font.h"

namespace vx {

namespace {

// Where a font's face comes from, and where its glyphs are kept between sessions.
struct FaceSource {
    FaceFile file;
    int pixels = 0;
    std::string cacheKey;
    std::filesystem::path cacheFile;
};

// FreeType started in `library` unless it is already; false when it will not start.
bool startFreeType(FtLibrary& library) {
    if (library) return true;
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) return false;
    library.reset(raw);
    return true;
}

FaceSource sourceOf(const FaceFile& file, int pixels) {
    FaceSource source{file, pixels, glyphCacheKey(file.path, file.index, pixels), {}};
    source.cacheFile = glyphCacheFile(source.cacheKey);
    return source;
}

// Renders each glyph the first time it is measured or drawn: a start shows few of the 256,
// and loading them all, hinted, cost a fifth of opening a window. Glyphs an earlier session
// kept come from the cache, and the face is opened only for one that is not there; what was
// rendered is kept for the next session when the font goes.
class FreeTypeFont final : public AtlasFont {
public:
    FreeTypeFont(FontInfo info, GlyphAtlas atlas, std::bitset<256> rendered, FaceSource source, FtLibrary library,
                 FtFace face)
        : AtlasFont(std::move(info), std::move(atlas), false),
          source_(std::move(source)),
          library_(std::move(library)),
          face_(std::move(face)),
          rendered_(rendered),
          unsaved_(face_ != nullptr) {}
    ~FreeTypeFont() override {
        if (unsaved_) writeGlyphCache(source_.cacheFile, source_.cacheKey, info(), atlas(), rendered_);
    }
    FreeTypeFont(const FreeTypeFont&) = delete;
    FreeTypeFont& operator=(const FreeTypeFont&) = delete;

protected:
    void fetchGlyph(unsigned char c) const override {
        if (rendered_.test(c)) return;
        rendered_.set(c);
        unsaved_ = true;
        if (!isControlCharacter(c) && openFace()) renderGlyph(face_.get(), c, atlasToFill());
    }

private:
    // The face of a font that came from the cache, opened as it was the first time; a face
    // that no longer opens leaves the glyphs still missing blank.
    bool openFace() const {
        if (face_ || faceFailed_) return face_ != nullptr;
        faceFailed_ = true;
        if (!startFreeType(library_)) return false;
        FtFace face = openFaceFile(library_.get(), source_.file);
        if (!face || FT_Set_Pixel_Sizes(face.get(), 0, FT_UInt(source_.pixels)) != 0) return false;
        face_ = std::move(face);
        faceFailed_ = false;
        return true;
    }

    FaceSource source_;
    mutable FtLibrary library_;  // declared before the face, so that it goes after it
    mutable FtFace face_;
    mutable bool faceFailed_ = false;
    mutable std::bitset<256> rendered_;
    mutable bool unsaved_;
};

// The font of `file` when its face opens: from the cache when an earlier session kept its
// glyphs, else rendered now. Null with `error` empty when the face does not open, so that the
// next choice is tried; null with `error` set when it opens but cannot serve.
std::unique_ptr<Font> openFont(FtLibrary& library, const FaceFile& file, int pixels, std::string& error) {
    FaceSource source = sourceOf(file, pixels);
    if (auto cached = readGlyphCache(source.cacheFile, source.cacheKey))
        return std::make_unique<FreeTypeFont>(std::move(cached->info), std::move(cached->atlas), cached->rendered,
                                              std::move(source), FtLibrary{}, FtFace{});
    if (!startFreeType(library)) {
        error = "cannot start FreeType";
        return nullptr;
    }
    FtFace face = openFaceFile(library.get(), file);
    if (!face) return nullptr;
    if (FT_Set_Pixel_Sizes(face.get(), 0, FT_UInt(pixels)) != 0) {
        error = std::string("font ") + (face->family_name ? face->family_name : "?") + " cannot be scaled";
        return nullptr;
    }
    GlyphAtlas atlas;
    if (!renderLowerCase(face.get(), atlas, error)) return nullptr;
    std::bitset<256> rendered;
    for (unsigned char c = 'a'; c <= 'z'; ++c) rendered.set(c);
    FontInfo info = measureFace(face.get(), atlas, widestAdvance(face.get()));
    return std::make_unique<FreeTypeFont>(std::move(info), std::move(atlas), rendered, std::move(source),
                                          std::move(library), std::move(face));
}

}  // namespace

// PM_FONT's face, else DejaVu Sans where Debian puts it, else whatever fontconfig offers for
// it; only scalable faces count.
std::unique_ptr<Font> openSystemFont(int screenHeight, std::string& error) {
    const int pixels = systemFontPixelSize(screenHeight);
    const char* request = std::getenv("PM_FONT");
    FtLibrary library;
    error.clear();
    auto attempt = [&](const std::optional<FaceFile>& file) -> std::unique_ptr<Font> {
        return file ? openFont(library, *file, pixels, error) : nullptr;
    };
    if (request && *request)
        if (auto font = attempt(requestedFaceFile(request)); font || !error.empty()) return font;
    if (auto font = attempt(FaceFile{kDefaultFaceFile, 0}); font || !error.empty()) return font;
    if (auto font = attempt(fallbackFaceFile()); font || !error.empty()) return font;
    error = std::string("no usable font: cannot open ") + kDefaultFaceFile + " and fontconfig offers no scalable face";
    return nullptr;
}

}  // namespace vx
