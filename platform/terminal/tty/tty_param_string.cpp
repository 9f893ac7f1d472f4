/*
 * Splits a terminfo string once into pieces, each a literal text with at most one decimal
 * parameter after it, so that append and length need not interpret it again. When the constructor
 * meets something it does not handle, it returns with compiled_ false, and both methods then
 * expand source_ through tiparm at each call. The two must agree on the bytes, so a change to what
 * append writes belongs in length too.
 */
#include "tty_param_string.h"

#include "tty_curses.h"
// After curses.h: term.h defines capability names (lines, columns...) as macros.
#include <term.h>

namespace vx {

namespace {

int decimalLength(int v) {
    int n = v < 0 ? 2 : 1;
    for (v = v < 0 ? -v : v; v >= 10; v /= 10) ++n;
    return n;
}

void appendDecimal(std::string& out, int v) {
    char digits[12];
    int n = 0;
    // Negated as unsigned, which gives the lowest int its magnitude too; the digits come out last
    // first and are appended in reverse.
    unsigned u = v < 0 ? 0u - unsigned(v) : unsigned(v);
    do {
        digits[n++] = char('0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0) out += '-';
    while (n > 0) out += digits[--n];
}

}  // namespace

void appendWithoutPadding(std::string& out, std::string_view s) {
    while (!s.empty()) {
        std::size_t at = s.find("$<");
        std::size_t end = at == std::string_view::npos ? at : s.find('>', at);
        if (end == std::string_view::npos) {
            // A "$<" that is never closed is no padding and stays as text.
            out += s;
            return;
        }
        out += s.substr(0, at);
        s.remove_prefix(end + 1);
    }
}

TtyParamString::TtyParamString(const char* capability) {
    // These are tigetstr's answers for a capability that is absent or is no string; source_ stays
    // empty, so present() is false and append writes nothing.
    if (capability == nullptr || capability == reinterpret_cast<const char*>(-1)) return;
    source_ = capability;
    scratch_.reserve(64);
    std::string literal;
    std::string_view s = source_;
    auto close = [&](int parameter) {
        // The size limits are those of Piece's fields; the text after the last parameter takes one
        // of the kMaxPieces as well.
        if (pieceCount_ == kMaxPieces || literals_.size() + literal.size() > 0xFFFF || literal.size() > 0xFF)
            return false;
        pieces_[pieceCount_++] = {std::uint16_t(literals_.size()), std::uint8_t(literal.size()), std::int8_t(parameter)};
        literals_ += literal;
        literal.clear();
        return true;
    };
    while (!s.empty()) {
        if (s.substr(0, 2) == "$<") {
            std::size_t end = s.find('>');
            if (end == std::string_view::npos) return;
            s.remove_prefix(end + 1);
        } else if (s.substr(0, 2) == "%%") {
            literal += '%';
            s.remove_prefix(2);
        } else if (s.substr(0, 2) == "%i") {
            // Counts for both parameters, wherever in the string it stands.
            increments_ = true;
            s.remove_prefix(2);
        } else if (s.size() >= 5 && s[0] == '%' && s[1] == 'p' && (s[2] == '1' || s[2] == '2') && s.substr(3, 2) == "%d") {
            if (!close(s[2] - '1')) return;
            s.remove_prefix(5);
        } else if (s[0] == '%') {
            return;  // arithmetic, conditions: tiparm's
        } else {
            literal += s[0];
            s.remove_prefix(1);
        }
    }
    // "\033[%i%p1%d;%p2%dH" has now become "\033[" with a, ";" with b and "H" with none;
    // append(out, 4, 9) writes "\033[5;10H", 7 bytes.
    compiled_ = close(-1);
}

void TtyParamString::append(std::string& out, int a, int b) const {
    if (source_.empty()) return;
    if (!compiled_) {
        const char* expanded = tiparm(source_.c_str(), a, b);
        if (expanded) appendWithoutPadding(out, expanded);
        return;
    }
    int values[2] = {increments_ ? a + 1 : a, increments_ ? b + 1 : b};
    for (int i = 0; i < pieceCount_; ++i) {
        const Piece& p = pieces_[i];
        out.append(literals_, p.start, p.size);
        if (p.parameter >= 0) appendDecimal(out, values[p.parameter]);
    }
}

int TtyParamString::length(int a, int b) const {
    if (source_.empty()) return 0;
    if (!compiled_) {
        scratch_.clear();
        append(scratch_, a, b);
        return int(scratch_.size());
    }
    int values[2] = {increments_ ? a + 1 : a, increments_ ? b + 1 : b};
    int n = 0;
    for (int i = 0; i < pieceCount_; ++i)
        n += pieces_[i].size + (pieces_[i].parameter >= 0 ? decimalLength(values[pieces_[i].parameter]) : 0);
    return n;
}

}  // namespace vx
