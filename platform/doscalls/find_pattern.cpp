/*
 * Compares a pattern with a name by laying both out as 11 characters, 8 for the name and 3 for the
 * extension, padded with blanks. Once '*' has been expanded to '?', one pass position by position
 * decides.
 */
#include "find_pattern.h"

#include <array>

namespace vx {

namespace {

using Fields = std::array<char, 11>;

// Fills the 8-character name field and the 3-character extension field, blank padded.
void fillField(std::string_view part, char* field, size_t width) {
    size_t i = 0;
    for (char c : part) {
        if (i == width) break;
        if (c == '*') {
            while (i < width) field[i++] = '?';
            break;
        }
        field[i++] = c;
    }
    while (i < width) field[i++] = ' ';
}

Fields patternFields(std::string_view pattern) {
    Fields f;
    size_t dot = pattern.rfind('.');
    if (dot == std::string_view::npos) {
        fillField(pattern, f.data(), 8);
        // "AB*" therefore finds "ABC.TXT", while "AB" gets a blank extension and finds only a name
        // without one.
        fillField(!pattern.empty() && pattern.back() == '*' ? "*" : "", f.data() + 8, 3);
    } else {
        fillField(pattern.substr(0, dot), f.data(), 8);
        fillField(pattern.substr(dot + 1), f.data() + 8, 3);
    }
    return f;
}

Fields nameFields(std::string_view name) {
    Fields f;
    size_t dot = name.find('.');
    fillField(name.substr(0, dot), f.data(), 8);
    fillField(dot == std::string_view::npos ? "" : name.substr(dot + 1), f.data() + 8, 3);
    return f;
}

}  // namespace

bool matchesDosPattern(std::string_view pattern, std::string_view name) {
    Fields p = patternFields(pattern);
    // As fields both names would be all blanks, and even a lone "?" would match them, so they are
    // handled apart.
    if (name == "." || name == "..") {
        if (pattern == name) return true;
        for (char c : p)
            if (c != '?') return false;
        return true;
    }
    Fields n = nameFields(name);
    for (size_t i = 0; i < p.size(); ++i)
        if (p[i] != '?' && p[i] != n[i]) return false;
    return true;
}

}  // namespace vx
