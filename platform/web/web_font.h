#pragma once
// The system font of the web page's raster screen.
#include <memory>
#include <string>

#include "font.h"

namespace vx {

// The font the window device draws on a screen of `screenHeight`, from the glyphs made ahead
// of time; null with a one-line reason for a height none was made for.
std::unique_ptr<Font> openWebSystemFont(int screenHeight, std::string& error);

}  // namespace vx
