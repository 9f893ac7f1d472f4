#pragma once
// Walks a token list for the parsers, and says where the end is for errors there.
#include <cstddef>

#include "token.h"

namespace vx::rc {

class TokenCursor {
public:
    TokenCursor(const TokenList& tokens, SourceLocation end) : tokens_(tokens), end_(std::move(end)) {}

    bool atEnd() const { return pos_ >= tokens_.size(); }
    const Token* peek(std::size_t ahead = 0) const {
        return pos_ + ahead < tokens_.size() ? &tokens_[pos_ + ahead] : nullptr;
    }
    const Token& next() { return tokens_[pos_++]; }
    bool nextIsPunct(std::string_view p) const { return peek() && peek()->isPunct(p); }
    bool nextIsWord(std::string_view w) const { return peek() && peek()->isWord(w); }
    bool take(bool matches) {
        if (matches) ++pos_;
        return matches;
    }
    // Where the next token is, or the end of the input.
    const SourceLocation& where() const { return atEnd() ? (tokens_.empty() ? end_ : tokens_.back().where) : peek()->where; }

private:
    const TokenList& tokens_;
    SourceLocation end_;
    std::size_t pos_ = 0;
};

}  // namespace vx::rc
