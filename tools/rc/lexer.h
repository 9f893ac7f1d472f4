#pragma once
// Splits a source file into tokens: C comments, backslash line continuations, strings with C
// escapes, character literals, numbers, identifiers and punctuators, with an endOfLine token
// after every logical line so that directives can be told apart.
#include <memory>
#include <string>
#include <string_view>

#include "result.h"
#include "token.h"

namespace vx::rc {

res::Result<TokenList, Diagnostic> tokenize(std::string_view text, std::shared_ptr<const std::string> fileName);

}  // namespace vx::rc
