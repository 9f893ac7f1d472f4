#pragma once
// The readable source of an icon or pointer: a text picture, one character per pixel.
//
//   ; a comment line            blank lines and lines starting with ';' are skipped
//   hotspot 16 16               optional, before the rows: pixels from the lower-left corner;
//                               without it, the centre
//   ....##oo~~....              the rows, top row first, all of one width:
//                                 '.' transparent  '#' black  'o' white  '~' inverts the background
#include <string>
#include <string_view>

#include "diagnostic.h"
#include "icon_image.h"

namespace vx::rc {

res::Result<res::IconImage, Diagnostic> parseIconPicture(std::string_view text, const std::string& fileName,
                                                         res::IconKind kind);

}  // namespace vx::rc
