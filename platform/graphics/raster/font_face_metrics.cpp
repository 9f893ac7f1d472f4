/*
 * Fills a FontInfo from a face whose pixel size is already set and an atlas that already holds its
 * lower-case letters. Table values in font units are scaled to pixels; where the OS/2 table has
 * none, the rendered letters or the underline stand in. The order matters: the table's average
 * width is tried before the letters are measured, and the x-height is settled before the strikeout
 * that may depend on it.
 */
#include "font_face_metrics.h"

#include <algorithm>
#include <string_view>

#include FT_TRUETYPE_TABLES_H

namespace vx {

namespace {

// The 16.16 scale turns font units into 26.6 pixels, which are then rounded to whole ones.
int scaled(FT_Long fontUnits, FT_Fixed scale) { return roundPixels(FT_MulFix(fontUnits, scale)); }

const TT_OS2* os2Table(FT_Face face) {
    auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    // FreeType marks an absent OS/2 table with version 0xFFFF; folding that into null leaves
    // callers one test.
    return os2 && os2->version != 0xFFFF ? os2 : nullptr;
}

// "DejaVu Sans" for the regular style, "DejaVu Sans Bold" for the others.
std::string faceName(FT_Face face, const std::string& family) {
    std::string_view style = face->style_name ? face->style_name : "";
    if (style.empty() || style == "Regular" || style == "Book" || style == "Normal" || style == "Roman")
        return family;
    return family + " " + std::string(style);
}

void measureLowerCase(const GlyphAtlas& atlas, FontInfo& fi) {
    int advances = 0;
    for (unsigned char c = 'a'; c <= 'z'; ++c) {
        const GlyphBox& g = atlas.glyph(c);
        advances += g.advance;
        // A blank glyph still counts towards the average width but has no extents.
        if (g.height == 0) continue;
        fi.lowerCaseAscent = std::max(fi.lowerCaseAscent, g.top);
        // `top` is measured up from the baseline, so the rest hangs below it: height 10 with top 7
        // gives 3.
        fi.lowerCaseDescent = std::max(fi.lowerCaseDescent, g.height - g.top);
    }
    // Used when the table gave no width. 13 is half of 26, so the division rounds to nearest: 200
    // becomes 213 / 26 = 8.
    if (fi.aveCharWidth <= 0) fi.aveCharWidth = (advances + 13) / 26;
}

}  // namespace

FontInfo measureFace(FT_Face face, const GlyphAtlas& atlas, int widestAdvance) {
    const FT_Size_Metrics& size = face->size->metrics;
    const TT_OS2* os2 = os2Table(face);
    FontInfo fi;
    fi.family = face->family_name ? face->family_name : "";
    fi.face = faceName(face, fi.family);
    fi.emHeight = size.y_ppem;
    fi.emInc = size.x_ppem;
    fi.ascender = std::max(0, roundPixels(size.ascender));
    // FreeType's descender is negative below the baseline, hence the change of sign.
    fi.descender = std::max(0, -roundPixels(size.descender));
    fi.maxBaselineExt = fi.ascender + fi.descender;
    fi.internalLeading = std::max(0, fi.maxBaselineExt - fi.emHeight);
    fi.externalLeading = std::max(0, roundPixels(size.height) - fi.maxBaselineExt);

    if (os2 && os2->xAvgCharWidth > 0) fi.aveCharWidth = scaled(os2->xAvgCharWidth, size.x_scale);
    fi.maxCharInc = widestAdvance;
    measureLowerCase(atlas, fi);

    // The x-height field exists from version 2 of the table on.
    if (os2 && os2->version >= 2 && os2->sxHeight > 0)
        fi.xHeight = scaled(os2->sxHeight, size.y_scale);
    else
        fi.xHeight = atlas.glyph('x').top;

    fi.underscoreSize = std::max(1, scaled(face->underline_thickness, size.y_scale));
    // Negated like the descender, to count downwards, and kept at least one pixel below the
    // baseline.
    fi.underscorePosition = std::max(1, scaled(-face->underline_position, size.y_scale));
    if (os2 && os2->yStrikeoutSize > 0) {
        fi.strikeoutSize = std::max(1, scaled(os2->yStrikeoutSize, size.y_scale));
        fi.strikeoutPosition = scaled(os2->yStrikeoutPosition, size.y_scale);
    } else {
        fi.strikeoutSize = fi.underscoreSize;
        // Half the x-height, rounded up: 9 gives 5.
        fi.strikeoutPosition = (fi.xHeight + 1) / 2;
    }

    // Decipoints at the 96 dpi the metrics assume: 7.5 per pixel of em.
    fi.nominalPointSize = (fi.emHeight * 15 + 1) / 2;
    fi.outline = FT_IS_SCALABLE(face);
    fi.fixedPitch = FT_IS_FIXED_WIDTH(face);
    return fi;
}

}  // namespace vx
