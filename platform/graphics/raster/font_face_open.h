#pragma once
// Choosing and opening the system font's face.
#include <optional>
#include <string>

#include "fontconfig_match.h"
#include "freetype_owners.h"

namespace vx {

inline constexpr const char* kDefaultFaceFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The file of the face `request` names: a font file path as it stands, a fontconfig name
// ("DejaVu Serif") as fontconfig finds it. None for an empty request or an unknown name.
std::optional<FaceFile> requestedFaceFile(const std::string& request);
// Where fontconfig has DejaVu Sans, or what it offers instead: for a system without the
// default file.
std::optional<FaceFile> fallbackFaceFile();
// The face in `file` when it is a plain file holding a scalable face, else null.
FtFace openFaceFile(FT_Library library, const FaceFile& file);
// The scalable face `request` names, or null.
FtFace openRequestedFace(FT_Library library, const std::string& request);

}  // namespace vx
