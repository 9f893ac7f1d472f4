/*
 * Takes a script through macro setup, preprocessing, parsing and the building of the resource
 * file, in that order. The first stage that fails ends the compilation with its diagnostic. The
 * resources are moved out of the parser once it has succeeded, and its list of files read then
 * completes the dependencies.
 */
#include "compiler.h"

#include "lexer.h"
#include "predefined_symbols.h"
#include "preprocessor.h"
#include "script_parser.h"

namespace vx::rc {

res::Result<Compilation, Diagnostic> compileScript(const CompileOptions& options) {
    MacroTable macros;
    definePredefinedSymbols(macros);
    const auto commandLine = std::make_shared<const std::string>("<command line>");
    for (const auto& [name, value] : options.defines) {
        auto tokens = tokenize(value, commandLine);
        if (!tokens) return res::Failure{tokens.error()};
        Macro macro;
        macro.where = SourceLocation{commandLine, 0};
        // tokenize closes its list with an endOfLine token, which must not end up in the middle of
        // a line that uses the macro.
        for (Token& t : *tokens)
            if (t.kind != TokenKind::endOfLine) macro.replacement.push_back(std::move(t));
        macros.define(name, std::move(macro));
    }

    Preprocessor preprocessor(options.includeDirs, macros);
    auto tokens = preprocessor.run(options.script);
    if (!tokens) return res::Failure{tokens.error()};

    const auto scriptName = std::make_shared<const std::string>(options.script.string());
    ScriptParser parser(*tokens, SourceLocation{scriptName, 1});
    if (!parser.parse()) return res::Failure{parser.error()};

    auto file = res::buildResourceFile(std::move(parser.resources()));
    if (!file) return res::Failure{Diagnostic{options.script.string(), 1, file.error()}};

    Compilation result{std::move(*file), preprocessor.filesRead()};
    result.dependencies.insert(result.dependencies.end(), parser.filesRead().begin(), parser.filesRead().end());
    return result;
}

}  // namespace vx::rc
