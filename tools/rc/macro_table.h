#pragma once
// #define'd names and their expansion. Object-like macros expand everywhere; function-like
// ones are kept so that headers may define them, but a script may not use them.
#include <map>
#include <set>
#include <string>

#include "result.h"
#include "token.h"

namespace vx::rc {

struct Macro {
    TokenList replacement;
    bool functionLike = false;
    SourceLocation where;
};

class MacroTable {
public:
    void define(const std::string& name, Macro macro) { macros_[name] = std::move(macro); }
    void undefine(const std::string& name) { macros_.erase(name); }
    bool defined(const std::string& name) const { return macros_.count(name) != 0; }

    // Replaces every macro name in `tokens` by its expansion, recursively; a macro is not
    // expanded inside its own expansion, as in C. Expanded tokens take the place of the use.
    res::Result<TokenList, Diagnostic> expand(const TokenList& tokens) const;

private:
    bool expandInto(const Token& token, const SourceLocation& use, std::set<std::string>& active, TokenList& out,
                    Diagnostic& error) const;

    std::map<std::string, Macro> macros_;
};

}  // namespace vx::rc
