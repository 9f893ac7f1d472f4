/*
 * Reads the script and its includes recursively and appends the surviving, macro-expanded tokens
 * to one output list. processFile cuts each file into logical lines and sends those that start
 * with '#' to directive, which updates the macro table, the stack of conditionals or, through
 * include, calls processFile again. Macros, the list of files read and the first error are shared
 * by all files, whereas the conditional stack belongs to one file. A false return means that
 * error_ is set, and it is passed straight up to run.
 */
#include "preprocessor.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "expression.h"
#include "lexer.h"

namespace vx::rc {

namespace {

namespace fs = std::filesystem;

// Deep enough for any real nesting, shallow enough to stop a file that includes itself.
constexpr int kMaxIncludeDepth = 32;

// The extension is compared in lower case, so "MAIN.RC" counts as script text as well. The lambda
// takes unsigned char because tolower is undefined for negative values.
bool isScriptText(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".rc" || ext == ".dlg";
}

// Binary mode keeps the bytes as they are on disk. An empty file gives an empty text and still
// succeeds, since only the input stream is checked for errors.
bool readWhole(const fs::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// Joins the texts of tokens from (included) to to (excluded) without spaces, which puts together
// again a name such as ids.h that the lexer has split.
std::string spell(const TokenList& tokens, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i) text += tokens[i].text;
    return text;
}

}  // namespace

res::Result<TokenList, Diagnostic> Preprocessor::run(const fs::path& script) {
    TokenList out;
    // The script itself has no including line, so an empty location is passed for the case that it
    // cannot be read.
    if (!processFile(script, true, 0, SourceLocation{}, out)) return res::Failure{error_};
    return out;
}

bool Preprocessor::processFile(const fs::path& file, bool scriptText, int depth, const SourceLocation& from,
                               TokenList& out) {
    std::string text;
    if (!readWhole(file, text)) return fail(from, "cannot read " + file.string());
    // Recorded before tokenizing, so a file with a lexical error is listed too. A file included
    // twice is listed twice.
    filesRead_.push_back(file.string());
    auto tokens = tokenize(text, std::make_shared<const std::string>(file.string()));
    if (!tokens) {
        error_ = tokens.error();
        return false;
    }

    // Local to the call, so an #if has to be closed in the file that opened it, and an #endif in
    // an included file cannot close one of the includer's.
    std::vector<Conditional> conditionals;
    TokenList line;
    for (const Token& token : *tokens) {
        if (token.kind != TokenKind::endOfLine) {
            line.push_back(token);
            continue;
        }
        // Directives are looked at even in skipped text and in headers; otherwise nested #if and
        // #endif lines could not be matched up.
        if (!line.empty() && line.front().isPunct("#") ) {
            if (!directive(line, scriptText, depth, conditionals, out)) return false;
        } else if (!line.empty() && scriptText && (conditionals.empty() || conditionals.back().taking)) {
            // Expanded line by line with the macros as they stand now, so a later #define or
            // #undef does not change text already put out.
            auto expanded = macros_.expand(line);
            if (!expanded) {
                error_ = expanded.error();
                return false;
            }
            out.insert(out.end(), expanded->begin(), expanded->end());
        }
        line.clear();
    }
    if (!conditionals.empty()) return fail(conditionals.back().where, "#if has no #endif");
    return true;
}

bool Preprocessor::directive(const TokenList& line, bool scriptText, int depth, std::vector<Conditional>& conditionals,
                             TokenList& out) {
    if (line.size() == 1) return true;  // a lone '#'
    const Token& name = line[1];
    // The innermost entry is enough, because its taking flag can be true only if the enclosing
    // branch is active.
    const bool active = conditionals.empty() || conditionals.back().taking;
    const TokenList rest(line.begin() + 2, line.end());

    if (name.isWord("if") || name.isWord("ifdef") || name.isWord("ifndef")) {
        bool value = false;
        if (active) {
            if (name.text == "if") {
                if (!condition(rest, name.where, value)) return false;
            } else {
                if (rest.size() != 1 || rest[0].kind != TokenKind::identifier)
                    return fail(name.where, "#" + name.text + " needs one name");
                value = macros_.defined(rest[0].text) == (name.text == "ifdef");
            }
        }
        // Inside skipped text the entry starts out as taken, so that none of its branches can
        // become active. The condition was not evaluated there either, and names or expressions in
        // it raise no error.
        conditionals.push_back({active, active && value, !active || value, false, name.where});
        return true;
    }
    if (name.isWord("elif") || name.isWord("else") || name.isWord("endif")) {
        if (conditionals.empty()) return fail(name.where, "#" + name.text + " without #if");
        Conditional& c = conditionals.back();
        if (name.text == "endif") {
            conditionals.pop_back();
            return true;
        }
        if (c.sawElse) return fail(name.where, "#" + name.text + " after #else");
        // Stays true for #else, and for an #elif whose condition is not evaluated because an
        // earlier branch was taken.
        bool value = true;
        if (name.text == "else") c.sawElse = true;
        else if (c.parentActive && !c.taken && !condition(rest, name.where, value)) return false;
        // For #if 0, #elif 1, #else: the #elif finds taken false and value true, so it is taken;
        // the #else then finds taken true and is skipped. taking has to be computed before taken
        // is updated.
        c.taking = c.parentActive && !c.taken && value;
        c.taken = c.taken || c.taking;
        return true;
    }
    // From here on directives have effects, so skipped text stops here, and even an unknown
    // directive in it is ignored.
    if (!active) return true;

    if (name.isWord("define")) return define(line);
    if (name.isWord("undef")) {
        if (rest.size() != 1 || rest[0].kind != TokenKind::identifier) return fail(name.where, "#undef needs one name");
        macros_.undefine(rest[0].text);
        return true;
    }
    if (name.isWord("include")) return include(line, depth, out);
    if (name.isWord("error")) return fail(name.where, "#error " + spell(rest, 0, rest.size()));
    if (name.isWord("pragma")) return true;
    // A header may use directives a resource script never needs; only the script is strict.
    if (!scriptText) return true;
    return fail(name.where, "unknown directive #" + name.text);
}

bool Preprocessor::define(const TokenList& line) {
    if (line.size() < 3 || line[2].kind != TokenKind::identifier) return fail(line[1].where, "#define needs a name");
    Macro macro;
    macro.where = line[2].where;
    std::size_t body = 3;
    // Only a '(' directly after the name starts a parameter list: "A(x)" is function-like, while
    // "A (x)" is object-like with "(x)" as its replacement.
    if (body < line.size() && line[body].isPunct("(") && !line[body].spaceBefore) {
        macro.functionLike = true;
        while (body < line.size() && !line[body].isPunct(")")) ++body;
        if (body == line.size()) return fail(line[2].where, "macro " + line[2].text + " has no ')'");
        ++body;
    }
    // The parameters are dropped, since such a macro is never expanded. With nothing after the
    // name the replacement is empty, and a use of the macro vanishes.
    macro.replacement.assign(line.begin() + body, line.end());
    macros_.define(line[2].text, std::move(macro));
    return true;
}

bool Preprocessor::include(const TokenList& line, int depth, TokenList& out) {
    const SourceLocation& where = line[1].where;
    std::string name;
    bool quoted = false;
    if (line.size() == 3 && line[2].kind == TokenKind::string) {
        name = line[2].text;
        quoted = true;
    } else if (line.size() > 3 && line[2].isPunct("<") && line.back().isPunct(">")) {
        name = spell(line, 3, line.size() - 1);
    } else {
        return fail(where, "#include needs \"file\" or <file>");
    }
    // The script is at depth 0, so 32 levels of includes are accepted and the 33rd is refused.
    if (depth + 1 > kMaxIncludeDepth) return fail(where, "#include nested too deeply at " + name);

    std::vector<fs::path> candidates;
    // A quoted name is tried first beside the file that holds the #include, then in the include
    // directories in their order; a name in angle brackets uses the directories only.
    if (quoted) candidates.push_back(fs::path(*where.file).parent_path() / name);
    for (const fs::path& dir : includeDirs_) candidates.push_back(dir / name);
    for (const fs::path& candidate : candidates) {
        std::error_code ec;
        // The error_code form makes a missing directory count as no match instead of throwing. The
        // first match is final: if processing it fails, the later candidates are not tried.
        if (fs::is_regular_file(candidate, ec))
            return processFile(candidate.lexically_normal(), isScriptText(candidate), depth + 1, where, out);
    }
    return fail(where, "cannot find include file " + name);
}

// Works in three steps: each "defined" becomes 1 or 0, macros are expanded, and names left over
// become 0. "defined" has to come first, because expansion would replace the very name it asks
// about.
bool Preprocessor::condition(const TokenList& tokens, const SourceLocation& where, bool& value) {
    TokenList resolved;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!tokens[i].isWord("defined")) {
            resolved.push_back(tokens[i]);
            continue;
        }
        const bool paren = i + 1 < tokens.size() && tokens[i + 1].isPunct("(");
        const std::size_t at = i + (paren ? 2 : 1);
        if (at >= tokens.size() || tokens[at].kind != TokenKind::identifier ||
            (paren && (at + 1 >= tokens.size() || !tokens[at + 1].isPunct(")"))))
            return fail(where, "defined needs a name");
        // Copied from the "defined" token so that errors still point to its place in the script.
        Token number = tokens[i];
        number.kind = TokenKind::number;
        number.text = macros_.defined(tokens[at].text) ? "1" : "0";
        resolved.push_back(number);
        // Stops on the last token used, since the loop adds one: for "defined ( A )" at index 0,
        // at is 2 and i becomes 3.
        i = at + (paren ? 1 : 0);
    }
    auto expanded = macros_.expand(resolved);
    if (!expanded) {
        error_ = expanded.error();
        return false;
    }
    // As in C, a name that is no macro counts as 0.
    for (Token& t : *expanded)
        if (t.kind == TokenKind::identifier) {
            t.kind = TokenKind::number;
            t.text = "0";
        }
    TokenCursor cursor(*expanded, where);
    auto result = evaluate(cursor);
    if (!result) {
        error_ = result.error();
        return false;
    }
    // evaluate can stop before the end of the line, so leftover tokens are reported here.
    if (!cursor.atEnd()) return fail(cursor.where(), "unexpected '" + cursor.peek()->text + "' in #if");
    value = *result != 0;
    return true;
}

bool Preprocessor::fail(const SourceLocation& where, std::string message) {
    error_ = diagnosticAt(where, std::move(message));
    return false;
}

}  // namespace vx::rc
