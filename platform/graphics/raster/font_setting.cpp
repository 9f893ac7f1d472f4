/*
 * Tries the face PM_FONT names in a FreeType instance of its own, and keeps nothing open
 * afterwards.
 */
#include "font_setting.h"

#include <cstdlib>

#include "font_face_open.h"

namespace vx {

std::string faceSettingError() {
    const char* request = std::getenv("PM_FONT");
    if (request == nullptr || *request == 0) return {};
    FT_Library rawLibrary = nullptr;
    if (FT_Init_FreeType(&rawLibrary) != 0) return "PM_FONT '" + std::string(request) + "': FreeType does not start";
    FtLibrary library{rawLibrary};
    // The face is a temporary that goes at the end of this condition, before `library` shuts
    // FreeType down.
    if (openRequestedFace(library.get(), request)) return {};
    return "PM_FONT '" + std::string(request) +
           "': allowed is a scalable font file or the family name of an installed scalable font";
}

}  // namespace vx
