#pragma once
// SDL's video subsystem started on the host display. A display whose socket answers may still
// turn a connection away for a moment (its client table full, its listen queue overrun by a
// burst of starts), so a start that SDL settles for no display at all is tried again, briefly,
// while the socket answers. The display libraries' own complaints are kept off stderr and the
// first of them names the cause in the one line of `error`.
#include <string>

#include "sdl_owners.h"

namespace vx {

// `said` gets what the display libraries wrote while the subsystem started, for the caller to
// pass on once it knows the window opens (StderrCapture::passOn), or to drop for its own line.
SdlSubsystem startSdlVideo(std::string& said, std::string& error);

// The first line of what the display libraries wrote, in printable ASCII (control bytes
// dropped, other bytes as '?') and cut to a length that fits one line of a message; empty
// when they wrote nothing.
std::string firstComplaint(const std::string& written);

}  // namespace vx
