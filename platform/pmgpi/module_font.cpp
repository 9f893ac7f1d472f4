/*
 * Adapts a font that lives inside a loaded graphics module to the Font interface. openModuleFont
 * obtains a font handle and a table of operations from the module, converts the metrics once and
 * passes everything to a ModuleFont. That object then pulls glyphs through the table into its
 * atlas. It owns the handle and a share of the library, because the table's functions must stay
 * callable until the handle is closed.
 */
#include "module_font.h"

#include "atlas_font.h"

namespace vx {

namespace {

// The names are read up to their terminator, so the caller must have made sure there is one.
FontInfo infoOf(const vx_font_info& i) {
    FontInfo f;
    f.family = i.family;
    f.face = i.face;
    f.emHeight = i.em_height;
    f.xHeight = i.x_height;
    f.ascender = i.ascender;
    f.descender = i.descender;
    f.lowerCaseAscent = i.lower_case_ascent;
    f.lowerCaseDescent = i.lower_case_descent;
    f.internalLeading = i.internal_leading;
    f.externalLeading = i.external_leading;
    f.aveCharWidth = i.ave_char_width;
    f.maxCharInc = i.max_char_inc;
    f.emInc = i.em_inc;
    f.maxBaselineExt = i.max_baseline_ext;
    f.underscoreSize = i.underscore_size;
    f.underscorePosition = i.underscore_position;
    f.strikeoutSize = i.strikeout_size;
    f.strikeoutPosition = i.strikeout_position;
    f.nominalPointSize = i.nominal_point_size;
    f.xDeviceRes = i.x_device_res;
    f.yDeviceRes = i.y_device_res;
    f.fixedPitch = i.fixed_pitch != 0;
    f.outline = i.outline != 0;
    return f;
}

class ModuleFont final : public AtlasFont {
public:
    ModuleFont(FontInfo info, vx_font* font, const vx_font_ops* ops, std::shared_ptr<void> library)
        : AtlasFont(std::move(info), GlyphAtlas{}, false), library_(std::move(library)), font_(font), ops_(ops) {}
    ~ModuleFont() override { ops_->close(font_); }
    ModuleFont(const ModuleFont&) = delete;
    ModuleFont& operator=(const ModuleFont&) = delete;

protected:
    void fetchGlyph(unsigned char c) const override {
        // Zeroed first, so a module that leaves the glyph unfilled yields a blank with no advance.
        vx_glyph g{};
        ops_->glyph(font_, c, &g);
        GlyphBox box{g.advance, g.left, g.top, g.width, g.height, 0};
        // A bitmap is taken only when both sides lie between 1 and kMostFontExtent. Otherwise the
        // extent becomes zero but the advance stays, so a blank still takes its room in a line.
        // Passing the width as pitch means the module's rows are packed without padding.
        if (g.coverage && g.width > 0 && g.height > 0 && g.width <= kMostFontExtent && g.height <= kMostFontExtent)
            box.offset = atlasToFill().addBitmap(g.coverage, g.width, g.height, g.width);
        else
            box.width = box.height = 0;
        atlasToFill().setGlyph(c, box);
    }

private:
    // Declared first so that it goes last, after the module has closed its font.
    std::shared_ptr<void> library_;
    vx_font* font_;
    const vx_font_ops* ops_;
};

}  // namespace

std::unique_ptr<Font> openModuleFont(const vx_graphics_table& module, std::shared_ptr<void> library,
                                     int screenHeight, std::string& error) {
    const vx_font_ops* ops = nullptr;
    // Starts empty, so a module that fails without giving a reason produces an empty error rather
    // than stray bytes.
    char why[512] = "";
    vx_font* font = module.open_system_font(screenHeight, &ops, why, sizeof why);
    if (!font || !ops) {
        error = why;
        return nullptr;
    }
    vx_font_info info{};
    ops->info(font, &info);
    // The module fills these arrays, so the last byte is forced to zero before infoOf reads them
    // as strings.
    info.family[sizeof info.family - 1] = 0;
    info.face[sizeof info.face - 1] = 0;
    return std::make_unique<ModuleFont>(infoOf(info), font, ops, std::move(library));
}

}  // namespace vx
