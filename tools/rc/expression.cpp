/*
 * Evaluates constant expressions straight from the token cursor, without building a tree.
 * evaluate() enters binary() at the loosest level, which calls itself for the next tighter level
 * until unary() reads an operand; a parenthesis in unary() goes back to the loosest level. apply()
 * folds an operator into the running value as soon as its right side is known. A failing step
 * stores a diagnostic and returns false all the way up.
 */
#include "expression.h"

#include <cctype>
#include <string>

namespace vx::rc {

namespace {

// Binary operators by precedence level, loosest first.
struct Level {
    // Slots not filled are empty views, which binary() passes over.
    std::string_view ops[6];
};
constexpr Level kLevels[] = {
    {{"||"}}, {{"&&"}}, {{"|"}}, {{"^"}}, {{"&"}}, {{"==", "!="}}, {{"<", ">", "<=", ">="}}, {{"<<", ">>"}},
    {{"+", "-"}}, {{"*", "/", "%"}},
};
constexpr int kLevelCount = sizeof(kLevels) / sizeof(kLevels[0]);

// U and L are no hex digits, so cutting them off the end cannot shorten the number: 0x1FUL gives
// 31. A leading 0 with more digits means octal: 010 gives 8, and 08 is refused.
bool parseNumber(const std::string& spelling, std::int64_t& value) {
    std::size_t end = spelling.size();
    while (end > 0 && (std::toupper(static_cast<unsigned char>(spelling[end - 1])) == 'U' ||
                       std::toupper(static_cast<unsigned char>(spelling[end - 1])) == 'L'))
        --end;
    const std::string digits = spelling.substr(0, end);
    int base = 10;
    std::size_t start = 0;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        start = 2;
    } else if (digits.size() > 1 && digits[0] == '0') {
        base = 8;
        start = 1;
    }
    if (start >= digits.size()) return false;
    std::uint64_t v = 0;
    for (std::size_t i = start; i < digits.size(); ++i) {
        const int c = std::tolower(static_cast<unsigned char>(digits[i]));
        // 99 is beyond both 8, 10 and 16, so any other character, such as the dot of 1.5, fails
        // the next test.
        int d = std::isdigit(c) ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : 99;
        if (d >= base) return false;
        v = v * base + d;
        // Tested after each digit, so v cannot overflow its 64 bits: the largest step is
        // 0xFFFFFFFF * 16 + 15.
        if (v > 0xFFFFFFFFull) return false;  // the script's fields are at most 32 bits
    }
    value = static_cast<std::int64_t>(v);
    return true;
}

// Arithmetic wraps in 64 bits rather than overflowing.
std::int64_t wrap(std::uint64_t v) { return static_cast<std::int64_t>(v); }

class Evaluator {
public:
    explicit Evaluator(TokenCursor& cursor) : in_(cursor) {}

    // The right side is read one level tighter and the loop folds it at once, which makes
    // operators of one level group from the left: 10 - 4 - 3 is 6, then 3. A token that is no
    // operator of this level stays unread for the looser levels or the caller.
    bool binary(int level, std::int64_t& value) {
        if (level == kLevelCount) return unary(value);
        if (!binary(level + 1, value)) return false;
        while (const Token* t = in_.peek()) {
            if (t->kind != TokenKind::punctuator) break;
            std::string_view op;
            for (std::string_view candidate : kLevels[level].ops)
                if (!candidate.empty() && t->text == candidate) op = candidate;
            if (op.empty()) break;
            const SourceLocation at = t->where;
            in_.next();
            std::int64_t rhs = 0;
            if (!binary(level + 1, rhs)) return false;
            if (!apply(op, value, rhs, at)) return false;
        }
        return true;
    }

    const Diagnostic& error() const { return error_; }

private:
    // A sign applies to the operand right after it, and signs nest from the right: -2 + 3 is 1,
    // and !-1 is 0.
    bool unary(std::int64_t& value) {
        if (in_.atEnd()) return failAt(in_.where(), "expression expected at the end of the input");
        const Token& t = in_.next();
        if (t.isPunct("-") || t.isPunct("+") || t.isPunct("~") || t.isPunct("!")) {
            if (!unary(value)) return false;
            if (t.text == "-") value = wrap(0 - static_cast<std::uint64_t>(value));
            else if (t.text == "~") value = ~value;
            else if (t.text == "!") value = !value;
            return true;
        }
        if (t.isPunct("(")) {
            if (!binary(0, value)) return false;
            if (!in_.take(in_.nextIsPunct(")"))) return failAt(in_.where(), "')' expected");
            return true;
        }
        switch (t.kind) {
        case TokenKind::number:
            if (!parseNumber(t.text, value)) return failAt(t.where, "'" + t.text + "' is not a number of at most 32 bits");
            return true;
        case TokenKind::character:
            // The lexer lets through only literals of one byte, so text[0] exists. The value is 0
            // to 255, not negative.
            value = static_cast<unsigned char>(t.text[0]);
            return true;
        case TokenKind::identifier:
            return failAt(t.where, "'" + t.text + "' is not defined");
        case TokenKind::string:
            return failAt(t.where, "a number is expected here, not a string");
        default:
            return failAt(t.where, "expression expected before '" + t.text + "'");
        }
    }

    bool apply(std::string_view op, std::int64_t& lhs, std::int64_t rhs, const SourceLocation& at) {
        if ((op == "/" || op == "%") && rhs == 0) return failAt(at, "division by zero");
        // A count of 32 is allowed because values have 64 bits: 1 << 32 is 4294967296.
        if ((op == "<<" || op == ">>") && (rhs < 0 || rhs > 32)) return failAt(at, "shift count out of range");
        if ((op == "/" || op == "%") && rhs == -1) {  // the one quotient that can overflow
            // Negating through unsigned leaves the lowest 64-bit value as it is; a remainder by -1
            // is 0 for any number.
            lhs = op == "/" ? wrap(0 - static_cast<std::uint64_t>(lhs)) : 0;
            return true;
        }
        if (op == "||") lhs = lhs || rhs;
        else if (op == "&&") lhs = lhs && rhs;
        else if (op == "|") lhs |= rhs;
        else if (op == "^") lhs ^= rhs;
        else if (op == "&") lhs &= rhs;
        else if (op == "==") lhs = lhs == rhs;
        else if (op == "!=") lhs = lhs != rhs;
        else if (op == "<") lhs = lhs < rhs;
        else if (op == ">") lhs = lhs > rhs;
        else if (op == "<=") lhs = lhs <= rhs;
        else if (op == ">=") lhs = lhs >= rhs;
        else if (op == "<<") lhs = wrap(static_cast<std::uint64_t>(lhs) << rhs);
        else if (op == ">>") lhs >>= rhs;
        else if (op == "+") lhs = wrap(static_cast<std::uint64_t>(lhs) + static_cast<std::uint64_t>(rhs));
        else if (op == "-") lhs = wrap(static_cast<std::uint64_t>(lhs) - static_cast<std::uint64_t>(rhs));
        else if (op == "*") lhs = wrap(static_cast<std::uint64_t>(lhs) * static_cast<std::uint64_t>(rhs));
        else if (op == "/") lhs /= rhs;
        else lhs %= rhs;
        return true;
    }

    bool failAt(const SourceLocation& at, std::string message) {
        error_ = diagnosticAt(at, std::move(message));
        return false;
    }

    // A reference, so that what is read here is also consumed for the caller.
    TokenCursor& in_;
    Diagnostic error_;
};

}  // namespace

res::Result<std::int64_t, Diagnostic> evaluate(TokenCursor& cursor) {
    Evaluator evaluator(cursor);
    std::int64_t value = 0;
    if (!evaluator.binary(0, value)) return res::Failure{evaluator.error()};
    return value;
}

}  // namespace vx::rc
