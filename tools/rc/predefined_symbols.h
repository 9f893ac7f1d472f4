#pragma once
// The platform's names that scripts use without including a header: menu item styles and
// attributes, accelerator flags, virtual keys, window, frame and control styles, the
// predefined window classes and the standard dialog button ids. RC_INVOKED is defined too,
// so that a shared header can keep C code from the compiler.
#include "macro_table.h"

namespace vx::rc {

void definePredefinedSymbols(MacroTable& macros);

}  // namespace vx::rc
