#pragma once
// A screen as text, cell by cell, to compare what a terminal shows with a surface: the
// character, the background, the foreground where it shows, reverse video in mono.
#include <string>
#include <vector>

#include "cell_surface.h"
#include "tty_palette.h"
#include "tty_pty_session.h"

namespace vx::test {

// `underlines`: false where the description says underline and colour do not mix (ncv).
std::vector<std::string> expectedScreen(const CellSurface& s, TtyColourMode mode, bool underlines);
std::vector<std::string> shownScreen(const PtySession& pty, Size size, TtyColourMode mode);
// The rows that differ, each as shown and as wanted; empty when none does.
std::string differentRows(const std::vector<std::string>& shown, const std::vector<std::string>& wanted);

}  // namespace vx::test
