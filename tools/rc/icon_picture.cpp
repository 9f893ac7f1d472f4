/*
 * Turns a text picture into the two masks of an icon image, one byte of 0 or 1 per pixel, row
 * after row from the top. parseIconPicture cuts the text into lines, skips blank and comment lines
 * and passes the others to a PictureReader, which collects the image and the first error. The row
 * count doubles as the sign that rows have begun: from then on the width is fixed and a hotspot
 * line is refused.
 */
#include "icon_picture.h"

#include <sstream>

namespace vx::rc {

namespace {

struct PictureReader {
    const std::string& fileName;
    res::IconImage image;
    bool haveHotspot = false;
    Diagnostic error;

    bool fail(int line, std::string message) {
        error = Diagnostic{fileName, line, std::move(message)};
        return false;
    }

    bool hotspot(std::string_view line, int lineNo) {
        if (image.height > 0) return fail(lineNo, "hotspot comes before the picture rows");
        std::istringstream fields{std::string(line.substr(7))};
        std::string extra;
        // Reading a third field must fail, so that "hotspot 16 16 4" is an error.
        if (!(fields >> image.hotspotX >> image.hotspotY) || (fields >> extra))
            return fail(lineNo, "hotspot needs two numbers");
        haveHotspot = true;
        return true;
    }

    bool row(std::string_view line, int lineNo) {
        if (image.height == 0) image.width = static_cast<int>(line.size());
        if (static_cast<int>(line.size()) != image.width)
            return fail(lineNo, "row of " + std::to_string(line.size()) + " pixels in a picture " +
                                    std::to_string(image.width) + " wide");
        // height does not count this row yet, hence the >=. The test comes before the pixels are
        // stored, so a picture too large stops growing the masks here.
        if (image.width > res::kMaxIconSide || image.height >= res::kMaxIconSide)
            return fail(lineNo, "picture larger than " + std::to_string(res::kMaxIconSide) + " pixels");
        for (std::size_t x = 0; x < line.size(); ++x) {
            // A pixel shows as (background AND andBit) XOR xorBit: 1,0 keeps the background, 0,0
            // gives black, 0,1 white and 1,1 the inverse.
            std::uint8_t andBit = 0, xorBit = 0;
            switch (line[x]) {
            case '.': andBit = 1; break;
            case '#': break;
            case 'o': xorBit = 1; break;
            case '~': andBit = xorBit = 1; break;
            default:
                return fail(lineNo, "column " + std::to_string(x + 1) + ": '" + std::string(1, line[x]) +
                                        "' is none of . # o ~");
            }
            image.andMask.push_back(andBit);
            image.xorMask.push_back(xorBit);
        }
        ++image.height;
        return true;
    }
};

std::string_view trimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

res::Result<res::IconImage, Diagnostic> parseIconPicture(std::string_view text, const std::string& fileName,
                                                         res::IconKind kind) {
    PictureReader reader{fileName, {}, false, {}};
    reader.image.kind = kind;
    int lineNo = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = trimRight(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNo;
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos || line[first] == ';') continue;
        // No pixel character is an h, so a valid row cannot be taken for a hotspot line. Only the
        // right end was trimmed, so an indented row fails on its first column.
        const bool ok = line.substr(0, 7) == "hotspot" ? reader.hotspot(line, lineNo) : reader.row(line, lineNo);
        if (!ok) return res::Failure{reader.error};
    }
    if (reader.image.height == 0) return res::Failure{Diagnostic{fileName, lineNo, "picture has no rows"}};
    if (!reader.haveHotspot) {
        reader.image.hotspotX = reader.image.width / 2;
        reader.image.hotspotY = reader.image.height / 2;
    }
    return reader.image;
}

}  // namespace vx::rc
