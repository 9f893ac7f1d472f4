#pragma once
// The system font's glyphs as earlier sessions rendered them, kept on disk: a start whose
// text they cover opens no face and hints and rasterises nothing, which was most of what the
// font cost. One file per face file, pixel size and FreeType. A file is used only when it is
// the user's own regular file, its checksum (a CRC-32 over all of it) holds and every number in
// it lies within what the font makes of a face; one that fails any check counts as none, and
// its glyphs are rendered again.
#include <bitset>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "font.h"
#include "glyph_atlas.h"

namespace vx {

struct CachedGlyphs {
    FontInfo info;
    GlyphAtlas atlas;
    std::bitset<256> rendered;  // the characters whose glyph the atlas holds, blank ones too
};

// What a cache file must have been made from: the face file as it is now (its path, face,
// device, inode, size and change time), the pixel size, the FreeType that renders and how
// this program renders with it. Empty when the face file cannot be looked at.
std::string glyphCacheKey(const std::string& facePath, int faceIndex, int pixelSize);

// Where the glyphs of `key` are kept: under XDG_CACHE_HOME when that is an absolute path,
// else under ~/.cache. Empty when neither is known, or when the key is too long for a file to
// hold (a face file's path of some 4,000 bytes): such a font is not cached.
std::filesystem::path glyphCacheFile(const std::string& key);

std::string encodeGlyphCache(const std::string& key, const FontInfo& info, const GlyphAtlas& atlas,
                             const std::bitset<256>& rendered);
// Null unless `bytes` is a whole cache file made for `key`.
std::optional<CachedGlyphs> decodeGlyphCache(std::string_view bytes, const std::string& key);

std::optional<CachedGlyphs> readGlyphCache(const std::filesystem::path& file, const std::string& key);
// Written beside the file and renamed over it, so that a reader, or a start after a kill, sees
// the old file or the new one, whole; temporary files that killed writers left there are
// removed, and missing folders are made for the user alone (0700). False when it could not be
// written; nothing depends on it.
bool writeGlyphCache(const std::filesystem::path& file, const std::string& key, const FontInfo& info,
                     const GlyphAtlas& atlas, const std::bitset<256>& rendered);

}  // namespace vx
