#pragma once
// Tokens of resource scripts and the headers they include.
#include <string>
#include <vector>

#include "diagnostic.h"

namespace vx::rc {

enum class TokenKind {
    identifier,
    number,     // spelling kept; the value is read when an expression needs it
    string,     // text holds the bytes, escapes decoded
    character,  // 'c': text holds the byte
    punctuator,
    endOfLine,  // a line end that no backslash continues
};

struct Token {
    TokenKind kind = TokenKind::punctuator;
    std::string text;
    SourceLocation where;
    bool spaceBefore = false;  // tells "#define F(x)" from "#define F (x)"

    bool is(TokenKind k, std::string_view t) const { return kind == k && text == t; }
    bool isPunct(std::string_view t) const { return is(TokenKind::punctuator, t); }
    bool isWord(std::string_view t) const { return is(TokenKind::identifier, t); }
};

using TokenList = std::vector<Token>;

}  // namespace vx::rc
