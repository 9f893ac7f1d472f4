/*
 * Recursive descent over the preprocessed tokens: statement picks a handler by the leading
 * keyword, and the handler reads its operands with the small helpers below and passes the built
 * bytes to addResource. All of them share the cursor in_, and a helper that succeeds leaves it
 * after what it read. The first failure stores its diagnostic in error_ and returns false, which
 * ends parse. Resources are kept in the order of the script.
 */
#include "script_parser.h"

#include "dialog_include.h"
#include "expression.h"

namespace vx::rc {

bool ScriptParser::parse() {
    while (!in_.atEnd())
        if (!statement()) return false;
    return true;
}

// Takes the keyword before dispatching, so each handler starts at the resource id. parse calls
// this only when a token is left.
bool ScriptParser::statement() {
    const Token& keyword = in_.next();
    if (keyword.isWord("ICON")) return iconStatement(res::IconKind::icon);
    if (keyword.isWord("POINTER")) return iconStatement(res::IconKind::pointer);
    if (keyword.isWord("MENU")) return menuStatement();
    if (keyword.isWord("ACCELTABLE")) return acceleratorStatement();
    if (keyword.isWord("DLGINCLUDE")) return dialogIncludeStatement();
    if (keyword.isWord("DLGTEMPLATE")) return dialogStatement();
    return fail(keyword.where, "'" + keyword.text + "' does not start a resource statement");
}

bool ScriptParser::dialogIncludeStatement() {
    std::uint16_t id = 0;
    SourceLocation where;
    std::string header;
    if (!resourceId(id, where) || !string(header, "header name")) return false;
    if (header.empty()) return fail(where, "DLGINCLUDE needs a header name");
    return addResource(res::ResourceType::dialogInclude, id, where, res::buildDialogInclude(header));
}

bool ScriptParser::resourceId(std::uint16_t& id, SourceLocation& where) {
    where = in_.where();
    return word(id, "resource id");
}

// A builder's failure arrives here as text without a position, so it is reported at the
// statement's id.
bool ScriptParser::addResource(res::ResourceType type, std::uint16_t id, const SourceLocation& where,
                               res::Result<std::vector<std::uint8_t>> bytes) {
    if (!bytes) return fail(where, bytes.error());
    // Type and id together have to be unique: a menu and a dialog include may both have id 1, but
    // two menus may not.
    if (!defined_.insert({type, id}).second)
        return fail(where, "resource type " + std::to_string(static_cast<unsigned>(type)) + " id " +
                               std::to_string(id) + " is defined twice");
    resources_.push_back({type, id, std::move(*bytes)});
    return true;
}

// Takes a whole constant expression. The value stays 64 bits wide so that the callers can check
// its range before narrowing it.
bool ScriptParser::number(std::int64_t& value) {
    auto result = evaluate(in_);
    if (!result) {
        error_ = result.error();
        return false;
    }
    value = *result;
    return true;
}

// Accepts both signed and unsigned spellings of 16 bits: -1 is stored as 0xFFFF, the same as
// 65535. The location is taken before evaluating, so a range error points to the start of the
// expression.
bool ScriptParser::word(std::uint16_t& out, const char* what) {
    const SourceLocation where = in_.where();
    std::int64_t v = 0;
    if (!number(v)) return false;
    if (v < -0x8000 || v > 0xFFFF) return fail(where, std::string(what) + " " + std::to_string(v) + " does not fit in 16 bits");
    out = static_cast<std::uint16_t>(v);
    return true;
}

// Strictly signed, unlike word: 0xFFFF is refused here and does not turn into -1.
bool ScriptParser::signedWord(std::int16_t& out, const char* what) {
    const SourceLocation where = in_.where();
    std::int64_t v = 0;
    if (!number(v)) return false;
    if (v < -0x8000 || v > 0x7FFF)
        return fail(where, std::string(what) + " " + std::to_string(v) + " is outside -32768 to 32767");
    out = static_cast<std::int16_t>(v);
    return true;
}

// The 32-bit counterpart of word, wide enough for style values such as 0x80000000; -1 becomes
// 0xFFFFFFFF.
bool ScriptParser::longWord(std::uint32_t& out, const char* what) {
    const SourceLocation where = in_.where();
    std::int64_t v = 0;
    if (!number(v)) return false;
    if (v < -0x80000000LL || v > 0xFFFFFFFFLL)
        return fail(where, std::string(what) + " " + std::to_string(v) + " does not fit in 32 bits");
    out = static_cast<std::uint32_t>(v);
    return true;
}

// Takes exactly one string token; an empty string is accepted, so a caller that needs text checks
// for that itself.
bool ScriptParser::string(std::string& out, const char* what) {
    if (in_.atEnd() || in_.peek()->kind != TokenKind::string)
        return fail(in_.where(), std::string("\"") + what + "\" expected");
    out = in_.next().text;
    return true;
}

bool ScriptParser::comma() {
    if (in_.take(in_.nextIsPunct(","))) return true;
    // The end of input is tested first, because there is no next token to quote then.
    return fail(in_.where(), in_.atEnd() ? "',' expected at the end of the input" : "',' expected before '" + in_.peek()->text + "'");
}

bool ScriptParser::blockStart() {
    if (in_.take(in_.nextIsWord("BEGIN") || in_.nextIsPunct("{"))) return true;
    return fail(in_.where(), "BEGIN expected");
}

// Records no error when the end is not there, since callers use it as a loop condition; they have
// to check for the end of input themselves.
bool ScriptParser::blockEnd() { return in_.take(in_.nextIsWord("END") || in_.nextIsPunct("}")); }

// Returns false so that callers can report and leave in one statement.
bool ScriptParser::fail(const SourceLocation& where, std::string message) {
    error_ = diagnosticAt(where, std::move(message));
    return false;
}

}  // namespace vx::rc
