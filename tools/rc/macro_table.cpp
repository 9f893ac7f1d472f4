/*
 * Expands macros depth first: each token of a replacement goes through expandInto again, while the
 * active set holds the names being expanded at that moment.
 */
#include "macro_table.h"

namespace vx::rc {

res::Result<TokenList, Diagnostic> MacroTable::expand(const TokenList& tokens) const {
    TokenList out;
    out.reserve(tokens.size());
    std::set<std::string> active;
    Diagnostic error;
    for (const Token& token : tokens)
        if (!expandInto(token, token.where, active, out, error)) return res::Failure{error};
    return out;
}

bool MacroTable::expandInto(const Token& token, const SourceLocation& use, std::set<std::string>& active,
                            TokenList& out, Diagnostic& error) const {
    auto found = token.kind == TokenKind::identifier ? macros_.find(token.text) : macros_.end();
    // With A defined as B and B as A, a use of A goes to B and back to A, which is active by then
    // and so is copied out unchanged.
    if (found == macros_.end() || active.count(token.text)) {
        out.push_back(token);
        out.back().where = use;
        return true;
    }
    if (found->second.functionLike) {
        error = diagnosticAt(use, "macro " + token.text + " takes arguments, which resource scripts do not support");
        return false;
    }
    active.insert(token.text);
    for (const Token& part : found->second.replacement)
        if (!expandInto(part, use, active, out, error)) return false;
    // Erased again so that a second use beside this one still expands.
    active.erase(token.text);
    return true;
}

}  // namespace vx::rc
