#pragma once
// Constant expressions of scripts and #if lines, evaluated in 64 bits: numbers (decimal, 0x
// hex, 0 octal, with U and L suffixes), character literals, parentheses, unary - + ~ !, and
// the binary operators of C from * / % down to ||, with C's precedence.
#include <cstdint>

#include "result.h"
#include "token_cursor.h"

namespace vx::rc {

// Reads one expression at the cursor and stops before the first token that cannot continue
// it (a comma, a keyword). A name that is still there after macro expansion is an error.
res::Result<std::int64_t, Diagnostic> evaluate(TokenCursor& cursor);

}  // namespace vx::rc
