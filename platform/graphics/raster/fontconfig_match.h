#pragma once
// Finding a font file by name through fontconfig. Its start-up reads every font
// configuration and cache on the system, so it is asked only when a face is named or the
// default file is missing.
#include <optional>
#include <string>

namespace vx {

struct FaceFile {
    std::string path;
    int index = 0;  // the face within a collection file
};

// The file of the face that `pattern` names ("DejaVu Serif", "DejaVu Sans:bold", "monospace").
// With `sameFamily`, a match of another family counts as none: fontconfig always offers its
// default face, and a mistyped name should not quietly become that.
std::optional<FaceFile> fontconfigMatch(const std::string& pattern, bool sameFamily);

}  // namespace vx
