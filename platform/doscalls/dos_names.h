#pragma once
// File names as DOS programs see them: 8.3, upper case, code page 850.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx {

// Upper case the way the kernel compares names: letters with a capital in code page 850
// (cp850Upper, one character at a time).
std::string dosUpper(std::string_view text);

bool isDosNameChar(unsigned char c);

// 1 to 8 name characters, then optionally a dot and 1 to 3 more.
bool isValidDosName(std::string_view name);

// The canonical form of one path component typed by a program: upper case, a bare trailing
// dot dropped. Nothing when it is no valid 8.3 name.
std::optional<std::string> canonicalDosName(std::string_view part);

// Host names are UTF-8; nothing when the text is not UTF-8 or has a character code page 850
// cannot hold.
std::optional<std::string> utf8ToCp850(std::string_view utf8);
std::string cp850ToUtf8(std::string_view cp850);

// The name a host name has in DOS when it fits 8.3 once upper-cased; otherwise nothing.
std::optional<std::string> fittingDosName(std::string_view hostName);

// A short alias derived from the host name alone, like "LON~3F2A.TXT"; `salt` picks another
// hash when the first is taken.
std::string aliasFor(std::string_view hostName, unsigned salt);

// What aliases are made of: a few valid characters of the host name's stem and of its
// extension, and a hash of the whole name. aliasFor(name, salt) is
// aliasWith(aliasStem(name), aliasHash(name, salt) folded to 16 bits, 4).
struct AliasStem {
    std::string base;  // one to three characters
    std::string ext;   // none to three
};
AliasStem aliasStem(std::string_view hostName);
uint32_t aliasHash(std::string_view hostName, unsigned salt);
// The first `baseChars` of the stem's base, a tilde and `code` in `digits` hex digits; a name
// of at most eight characters as long as baseChars + 1 + digits is.
std::string aliasWith(const AliasStem& stem, size_t baseChars, uint32_t code, int digits);

}  // namespace vx
