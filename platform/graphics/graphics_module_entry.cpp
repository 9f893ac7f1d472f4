// The graphical module's entry point: the window device, the raster system font and PNG
// screenshots, with everything behind them (SDL2, FreeType, fontconfig, libpng) kept inside,
// handed out through the plain table of module_interface.h.
#include "atlas_font.h"
#include "font_setting.h"
#include "graphics_module.h"
#include "module_export.h"
#include "png_writer.h"
#include "sdl_presenter.h"
#include "system_font.h"

// The caller's handle on an open font. `atlas` is the same object as `font` seen through its other
// type, so it owns nothing and is valid just as long as `font` is.
struct vx_font {
    std::unique_ptr<vx::Font> font;
    const vx::AtlasFont* atlas = nullptr;
};

namespace vx {

namespace {

// Returns 1 with `out` filled, or 0 with the reason in `error` and `out` left as it was.
int openWindow(vx_opened_device* out, char* error, std::size_t size) {
    std::string why;
    std::unique_ptr<Device> device = openSdlDevice(why);
    if (!device) {
        writeLine(why, error, size);
        return 0;
    }
    exportDevice(std::move(device), *out);
    return 1;
}

// Takes back the ownership that openFont gave up with release(); the font goes when the handle
// does.
void closeFont(vx_font* f) { std::unique_ptr<vx_font> gone(f); }

void fontInfo(vx_font* f, vx_font_info* out) {
    const FontInfo& i = f->font->info();
    *out = {{}, {}, i.emHeight, i.xHeight, i.ascender, i.descender, i.lowerCaseAscent, i.lowerCaseDescent,
            i.internalLeading, i.externalLeading, i.aveCharWidth, i.maxCharInc, i.emInc, i.maxBaselineExt,
            i.underscoreSize, i.underscorePosition, i.strikeoutSize, i.strikeoutPosition, i.nominalPointSize,
            i.xDeviceRes, i.yDeviceRes, i.fixedPitch, i.outline};
    // The names come after the assignment above, which replaces the whole struct and would blank
    // them again.
    writeLine(i.family, out->family, sizeof out->family);
    writeLine(i.face, out->face, sizeof out->face);
}

void fontGlyph(vx_font* f, unsigned char c, vx_glyph* out) {
    const GlyphBox& g = f->atlas->glyphOf(c);
    *out = {g.advance, g.left, g.top, g.width, g.height, f->atlas->coverageOf(g)};
}

constexpr vx_font_ops kFontOps{&closeFont, &fontInfo, &fontGlyph};

vx_font* openFont(int32_t screenHeight, const vx_font_ops** ops, char* error, std::size_t size) {
    std::string why;
    std::unique_ptr<Font> font = openSystemFont(screenHeight, why);
    // A cast from null gives null, so the one test below covers both a font that did not open and
    // one that is no AtlasFont; an empty `why` marks the second.
    const auto* atlas = dynamic_cast<const AtlasFont*>(font.get());
    if (!atlas) {
        writeLine(why.empty() ? "the system font has no glyphs to hand out" : why, error, size);
        return nullptr;
    }
    auto f = std::make_unique<vx_font>();
    f->font = std::move(font);
    // Moving the owner leaves the font itself where it was, so the pointer taken before the move
    // still holds.
    f->atlas = atlas;
    *ops = &kFontOps;
    return f.release();
}

// Returns 1 when there is an error and 0 when the setting is good, the reverse of openWindow and
// writeScreenPng.
int fontError(char* error, std::size_t size) {
    const std::string why = faceSettingError();
    writeLine(why, error, size);
    return why.empty() ? 0 : 1;
}

int writeScreenPng(const std::uint32_t* pixels, int32_t w, int32_t h, const char* path, char* error,
                   std::size_t size) {
    std::string why;
    // Rows are taken to follow each other without padding, so the width serves as the pitch too.
    if (writePng(pixels, w, h, w, path, why)) return 1;
    writeLine(why, error, size);
    return 0;
}

// The entries are matched by position, so their order must be that of the fields in
// vx_graphics_table.
constexpr vx_graphics_table kModule{VX_MODULE_VERSION, &openWindow, &openFont, &fontError, &writeScreenPng};

}  // namespace

}  // namespace vx

// C linkage keeps the name unmangled for a lookup by name, and the table is static, so the pointer
// needs no release.
extern "C" __attribute__((visibility("default"))) const vx_graphics_table* vx_graphics_module(void) {
    return &vx::kModule;
}
