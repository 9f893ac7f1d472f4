// Writes the system font, as the window device renders it, for every em from FIRST to LAST
// pixels: its metrics, the box of each of the 256 code page 850 glyphs and their coverage,
// as C++ tables for the web build (platform/web/web_glyphs.h), where FreeType is not at hand.
//
//     vxglyphs OUT.cpp FIRST LAST
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "atlas_font.h"
#include "device_settings.h"
#include "system_font.h"

namespace {

// C++ text for `s`: a string literal, escaped.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c < 0x20 || c >= 0x7F) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// One size's tables, or false with the reason on stderr.
bool writeSize(std::ostream& out, int pixels, std::ostringstream& entries) {
    std::string error;
    // The screen height whose system font has an em of `pixels`.
    std::unique_ptr<vx::Font> font = vx::openSystemFont(pixels * 40, error);
    const auto* atlas = dynamic_cast<const vx::AtlasFont*>(font.get());
    if (!atlas) {
        std::fprintf(stderr, "vxglyphs: %s\n", error.empty() ? "the system font has no atlas" : error.c_str());
        return false;
    }
    if (vx::systemFontEmHeight(pixels * 40) != pixels) {
        std::fprintf(stderr, "vxglyphs: no screen height gives an em of %d pixels\n", pixels);
        return false;
    }
    const std::string id = std::to_string(pixels);
    std::size_t bytes = 0;
    out << "const WebGlyph kGlyphs" << id << "[256] = {\n";
    for (int c = 0; c < 256; ++c) {
        const vx::GlyphBox& g = atlas->glyphOf(static_cast<unsigned char>(c));
        out << "    {" << g.advance << ", " << g.left << ", " << g.top << ", " << g.width << ", " << g.height << ", "
            << bytes << "},\n";
        bytes += std::size_t(g.width) * std::size_t(g.height);
    }
    out << "};\nconst unsigned char kCoverage" << id << "[] = {";
    std::size_t written = 0;
    for (int c = 0; c < 256; ++c) {
        const vx::GlyphBox& g = atlas->glyphOf(static_cast<unsigned char>(c));
        const std::uint8_t* coverage = atlas->coverageOf(g);
        for (int i = 0; i < g.width * g.height; ++i, ++written)
            out << (written % 24 == 0 ? "\n    " : "") << int(coverage[i]) << ',';
    }
    if (written == 0) out << "0";
    out << "\n};\n";

    const vx::FontInfo& info = font->info();
    entries << "    {" << pixels << ", " << quoted(info.family) << ", " << quoted(info.face) << ", {";
    for (const vx::FontInfoRange& r : vx::kFontInfoRanges) entries << info.*r.field << ", ";
    entries << "}, " << (info.fixedPitch ? "true" : "false") << ", " << (info.outline ? "true" : "false")
            << ", kGlyphs" << id << ", kCoverage" << id << "},\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vxglyphs OUT.cpp FIRST LAST\n");
        return 2;
    }
    const int first = std::atoi(argv[2]);
    const int last = std::atoi(argv[3]);
    if (first < 1 || last < first || last > 200) {
        std::fprintf(stderr, "vxglyphs: sizes %s to %s are not 1 to 200 pixels, smallest first\n", argv[2], argv[3]);
        return 2;
    }
    // Made from the default face, whatever this machine's session would ask for.
    unsetenv("PM_FONT");
    std::ostringstream text;
    std::ostringstream entries;
    text << "// Made by vxglyphs from the system font of the window device; not to be edited.\n"
            "#include \"web_glyphs.h\"\n\nnamespace vx {\n\nnamespace {\n\n";
    for (int pixels = first; pixels <= last; ++pixels)
        if (!writeSize(text, pixels, entries)) return 1;
    text << "}  // namespace\n\nconst WebFontSize kWebFontSizes[] = {\n" << entries.str() << "};\nconst int kWebFontSizeCount = "
         << (last - first + 1) << ";\n\n}  // namespace vx\n";
    const std::string temporary = std::string(argv[1]) + ".new";
    {
        std::ofstream file(temporary, std::ios::binary);
        file << text.str();
        if (!file.flush()) {
            std::fprintf(stderr, "vxglyphs: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), argv[1]) != 0) {
        std::fprintf(stderr, "vxglyphs: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
