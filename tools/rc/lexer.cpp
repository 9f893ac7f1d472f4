/*
 * Splits script text into tokens, each with the line it began on and a mark telling whether space
 * or a comment came before it. Lexer::run walks the text once from pos_, and the helpers it calls
 * move pos_ past what they accept and keep line_ in step. Line ends are tokens too, so that later
 * stages can tell lines apart. The first error stops the walk, and tokenize returns it in place of
 * the tokens.
 */
#include "lexer.h"

#include <cctype>

namespace vx::rc {

namespace {

// The cast matters: the ctype functions are undefined for negative char values, which bytes above
// 0x7F can be.
bool isIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Two-character punctuators; everything else is one character.
constexpr std::string_view kPairs[] = {"<<", ">>", "<=", ">=", "==", "!=", "&&", "||", "##"};

class Lexer {
public:
    Lexer(std::string_view text, std::shared_ptr<const std::string> file) : text_(text), file_(std::move(file)) {}

    bool run(TokenList& out) {
        bool space = false;
        while (true) {
            skipSplices();
            if (pos_ >= text_.size()) break;
            const char c = text_[pos_];
            if (c == '\n') {
                // Emitted before line_ goes up, so the token belongs to the line it ends.
                emit(out, TokenKind::endOfLine, "\n", false);
                ++pos_;
                ++line_;
                space = false;
                continue;
            }
            if (c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v') {
                ++pos_;
                space = true;
                continue;
            }
            if (startsWith("//")) {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
                space = true;
                continue;
            }
            if (startsWith("/*")) {
                // A comment over several lines gives no endOfLine, so what follows it continues
                // the line on which it began.
                if (!skipBlockComment()) return false;
                space = true;
                continue;
            }
            // A string with spliced lines moves line_ on while it is read, and make() then stamps
            // the last line; the first is put back below.
            const int tokenLine = line_;
            Token token;
            if (isIdentStart(c)) {
                token = make(TokenKind::identifier, scan(isIdentChar), space);
            } else if (std::isdigit(static_cast<unsigned char>(c))) {
                // Takes letters and dots as well, so 0x1FUL is one token and so is 12ab;
                // parseNumber decides later whether it is a number.
                token = make(TokenKind::number,
                             scan([](char ch) { return isIdentChar(ch) || ch == '.'; }), space);
            } else if (c == '"' || c == '\'') {
                std::string value;
                if (!quoted(c, value)) return false;
                token = make(c == '"' ? TokenKind::string : TokenKind::character, std::move(value), space);
            } else {
                // Any byte not handled above becomes a punctuator, so an odd character is no error
                // here. A pair wins over its first character: <<= gives << and =.
                std::string spelling(1, c);
                for (std::string_view pair : kPairs)
                    if (startsWith(pair)) spelling = pair;
                pos_ += spelling.size();
                token = make(TokenKind::punctuator, std::move(spelling), space);
            }
            token.where.line = tokenLine;
            out.push_back(std::move(token));
            space = false;
        }
        // Closes the last line even when the text has no final newline. A text that has one gets
        // two in a row, and an empty text gets one.
        emit(out, TokenKind::endOfLine, "\n", false);
        return true;
    }

    const Diagnostic& error() const { return error_; }

private:
    bool startsWith(std::string_view s) const { return text_.substr(pos_, s.size()) == s; }

    // A backslash before a line end joins the lines.
    void skipSplices() {
        while (true) {
            if (startsWith("\\\n")) pos_ += 2;
            else if (startsWith("\\\r\n")) pos_ += 3;
            else return;
            ++line_;
        }
    }

    template <class Pred>
    std::string scan(Pred accepts) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && accepts(text_[pos_])) ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }

    bool skipBlockComment() {
        const int startLine = line_;
        // Passing both opening characters first keeps the star from also serving as the start of
        // the closing pair.
        pos_ += 2;
        while (pos_ < text_.size() && !startsWith("*/")) {
            if (text_[pos_] == '\n') ++line_;
            ++pos_;
        }
        if (pos_ >= text_.size()) return failAt(startLine, "comment has no end");
        pos_ += 2;
        return true;
    }

    // Escapes are decoded into value, and a quote of the other kind is an ordinary character. A
    // missing closing quote is reported at the line of the opening one, not where the search
    // stopped.
    bool quoted(char quote, std::string& value) {
        const int startLine = line_;
        ++pos_;
        while (true) {
            skipSplices();
            if (pos_ >= text_.size() || text_[pos_] == '\n')
                return failAt(startLine, quote == '"' ? "string has no closing quote" : "character has no closing quote");
            char c = text_[pos_++];
            if (c == quote) break;
            if (c == '\\') {
                if (!escape(value)) return false;
                continue;
            }
            value += c;
        }
        // Counted after decoding: '\n' is one byte, while a character that takes two bytes in
        // UTF-8 is refused, as is an empty literal.
        if (quote == '\'' && value.size() != 1) return failAt(startLine, "character literal must hold one byte");
        return true;
    }

    // On entry pos_ is just past the backslash; on success exactly one byte is added.
    bool escape(std::string& value) {
        if (pos_ >= text_.size()) return failAt(line_, "escape at the end of the file");
        const char c = text_[pos_++];
        switch (c) {
        case 'n': value += '\n'; return true;
        case 't': value += '\t'; return true;
        case 'r': value += '\r'; return true;
        case 'a': value += '\a'; return true;
        case 'b': value += '\b'; return true;
        case 'f': value += '\f'; return true;
        case 'v': value += '\v'; return true;
        case '\\': case '"': case '\'': case '?': value += c; return true;
        case 'x': {
            int v = 0, digits = 0;
            // At most two digits belong to the escape, so \x41B is 'A' followed by B.
            while (pos_ < text_.size() && std::isxdigit(static_cast<unsigned char>(text_[pos_])) && digits < 2) {
                const char h = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_++])));
                v = v * 16 + (h <= '9' ? h - '0' : h - 'a' + 10);
                ++digits;
            }
            if (digits == 0) return failAt(line_, "\\x needs hex digits");
            value += static_cast<char>(v);
            return true;
        }
        default:
            if (c >= '0' && c <= '7') {
                // c is the first of up to three digits: \101 runs through 1, 8 and 65, which is
                // 'A', while \400 comes to 256 and is refused.
                int v = c - '0', digits = 1;
                while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '7' && digits < 3) {
                    v = v * 8 + (text_[pos_++] - '0');
                    ++digits;
                }
                if (v > 0xFF) return failAt(line_, "octal escape beyond 0377");
                value += static_cast<char>(v);
                return true;
            }
            return failAt(line_, std::string("unknown escape \\") + c);
        }
    }

    Token make(TokenKind kind, std::string text, bool space) const {
        return Token{kind, std::move(text), SourceLocation{file_, line_}, space};
    }
    void emit(TokenList& out, TokenKind kind, std::string text, bool space) const {
        out.push_back(make(kind, std::move(text), space));
    }
    bool failAt(int line, std::string message) {
        error_ = diagnosticAt(SourceLocation{file_, line}, std::move(message));
        return false;
    }

    std::string_view text_;
    std::shared_ptr<const std::string> file_;
    // Must not pass text_.size(), where the substr in startsWith would throw.
    std::size_t pos_ = 0;
    int line_ = 1;
    Diagnostic error_;
};

}  // namespace

res::Result<TokenList, Diagnostic> tokenize(std::string_view text, std::shared_ptr<const std::string> fileName) {
    Lexer lexer(text, std::move(fileName));
    TokenList tokens;
    if (!lexer.run(tokens)) return res::Failure{lexer.error()};
    return tokens;
}

}  // namespace vx::rc
