#pragma once
// The C preprocessor part of the script language: #include, #define and #undef of object-like
// macros, #if / #ifdef / #ifndef / #elif / #else / #endif, #error; #pragma is ignored.
//
// The script and the .rc or .dlg files it includes are script text; every other included file
// (the id header, say) is a header, of which only the directives count, so that a header can
// hold C declarations besides its #defines.
#include <filesystem>
#include <string>
#include <vector>

#include "macro_table.h"
#include "result.h"
#include "token.h"

namespace vx::rc {

class Preprocessor {
public:
    Preprocessor(std::vector<std::filesystem::path> includeDirs, MacroTable& macros)
        : includeDirs_(std::move(includeDirs)), macros_(macros) {}

    // The script text with directives carried out and macros expanded, without line ends.
    res::Result<TokenList, Diagnostic> run(const std::filesystem::path& script);

    // Every file opened, the script first: what the output depends on.
    const std::vector<std::string>& filesRead() const { return filesRead_; }

private:
    struct Conditional {
        bool parentActive;
        bool taking;  // this branch's text counts
        bool taken;   // some branch of this #if has counted already
        bool sawElse;
        SourceLocation where;
    };

    bool processFile(const std::filesystem::path& file, bool scriptText, int depth, const SourceLocation& from,
                     TokenList& out);
    bool directive(const TokenList& line, bool scriptText, int depth, std::vector<Conditional>& conditionals,
                   TokenList& out);
    bool define(const TokenList& line);
    bool include(const TokenList& line, int depth, TokenList& out);
    bool condition(const TokenList& tokens, const SourceLocation& where, bool& value);
    bool fail(const SourceLocation& where, std::string message);

    std::vector<std::filesystem::path> includeDirs_;
    MacroTable& macros_;
    std::vector<std::string> filesRead_;
    Diagnostic error_;
};

}  // namespace vx::rc
