#pragma once
// Choosing and opening the system font's face.
#include <string>

#include "freetype_owners.h"

namespace vx {

inline constexpr const char* kDefaultFaceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The scalable face `request` names, or null.
FtFace openRequestedFace(FT_Library library, const std::string& request);

// Opens the face `request` names (a font file path, or a fontconfig name such as
// "DejaVu Serif"); when it is empty or names nothing usable, DejaVu Sans. Only scalable
// faces count. Null with a one-line reason in `error` when no face opens at all.
FtFace openSystemFace(FT_Library library, const std::string& request, std::string& error);

}  // namespace vx
