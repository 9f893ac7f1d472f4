#pragma once
// Whether a graphical display answers, asked of its socket before any graphics library is
// loaded: a DISPLAY left behind by an ended ssh -X or X session must not cost a terminal user
// SDL's start, nor end in SDL's own messages.
#include <string>

namespace vx {

// Empty when the X display DISPLAY names, or the Wayland display WAYLAND_DISPLAY names, takes
// a connection; else one line saying which display was named and that it does not answer.
std::string graphicalDisplayProblem();

}  // namespace vx
