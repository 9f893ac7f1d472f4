/*
 * Converts names between UTF-8 host spelling and code page 850, and decides which fit 8.3.
 * canonicalDosName, for typed names, and fittingDosName, for host names, both upper-case before
 * asking isValidDosName, because isDosNameChar refuses a to z. A host name that does not fit can
 * get an alias: aliasStem keeps a few usable characters, aliasHash covers the whole name, and
 * aliasWith joins the two. Nothing is remembered between calls, so uniqueness within a folder is
 * up to the caller.
 */
#include "dos_names.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "cp850.h"

namespace vx {

namespace {

// The valid name characters of one part of a host name, upper-cased, at most `max`.
std::string aliasPart(std::string_view part, size_t max) {
    std::string out;
    size_t pos = 0;
    while (pos < part.size() && out.size() < max) {
        bool malformed = false;
        // Nothing else here moves pos, so the loop ends only because decodeUtf8 advances it, even
        // past malformed bytes. Characters that cannot be used are skipped rather than failing the
        // name.
        char32_t cp = decodeUtf8(part, pos, malformed);
        int c = malformed ? -1 : unicodeToCp850(cp);
        if (c < 0) continue;
        unsigned char up = cp850Upper(static_cast<unsigned char>(c));
        if (isDosNameChar(up)) out.push_back(static_cast<char>(up));
    }
    return out;
}

}  // namespace

std::string dosUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(cp850Upper(static_cast<unsigned char>(c)));
    return out;
}

bool isDosNameChar(unsigned char c) {
    if (c <= 0x20 || c == 0x7F || c == 0xFF) return false;
    if (c >= 'a' && c <= 'z') return false;
    return std::strchr("\"*+,./:;<=>?[\\]|", c) == nullptr;
}

bool isValidDosName(std::string_view name) {
    size_t dot = name.find('.');
    // Without a dot, substr takes the whole name. A second dot stays in ext and is refused there
    // as a character: "A.B.C" splits into "A" and "B.C".
    std::string_view base = name.substr(0, dot);
    std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    if (base.empty() || base.size() > 8) return false;
    if (dot != std::string_view::npos && (ext.empty() || ext.size() > 3)) return false;
    for (char c : base)
        if (!isDosNameChar(static_cast<unsigned char>(c))) return false;
    for (char c : ext)
        if (!isDosNameChar(static_cast<unsigned char>(c))) return false;
    return true;
}

std::optional<std::string> canonicalDosName(std::string_view part) {
    std::string name = dosUpper(part);
    // "README." loses its dot, while "." and "A.B." keep theirs and are then refused.
    if (name.size() > 1 && name.back() == '.' && name.find('.') == name.size() - 1) name.pop_back();
    if (!isValidDosName(name)) return std::nullopt;
    return name;
}

std::optional<std::string> utf8ToCp850(std::string_view utf8) {
    std::string out;
    size_t pos = 0;
    while (pos < utf8.size()) {
        bool malformed = false;
        char32_t cp = decodeUtf8(utf8, pos, malformed);
        int c = malformed ? -1 : unicodeToCp850(cp);
        if (c < 0) return std::nullopt;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::string cp850ToUtf8(std::string_view cp850) {
    std::string out;
    for (char ch : cp850) {
        char32_t c = cp850ToUnicode(static_cast<unsigned char>(ch));
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            // U+2500 becomes E2 94 80. No character of code page 850 needs a fourth byte.
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::optional<std::string> fittingDosName(std::string_view hostName) {
    std::optional<std::string> cp = utf8ToCp850(hostName);
    if (!cp) return std::nullopt;
    std::string up = dosUpper(*cp);
    if (!isValidDosName(up)) return std::nullopt;
    return up;
}

uint32_t aliasHash(std::string_view hostName, unsigned salt) {
    // FNV-1a over the salt and the whole host name.
    uint32_t h = 2166136261u;
    const auto mix = [&h](unsigned char b) { h = (h ^ b) * 16777619u; };
    // Taking the salt by shifts, low byte first, gives the same hash whatever the machine's byte
    // order.
    for (int i = 0; i < 4; ++i) mix(static_cast<unsigned char>(salt >> (8 * i)));
    for (char c : hostName) mix(static_cast<unsigned char>(c));
    return h;
}

AliasStem aliasStem(std::string_view hostName) {
    std::string_view stem = hostName;
    while (!stem.empty() && stem.front() == '.') stem.remove_prefix(1);
    // The last dot splits, so "archive.tar.gz" gives ARC and GZ. Leading dots are already gone, so
    // ".bashrc" gives BAS and no extension.
    size_t dot = stem.rfind('.');
    AliasStem parts;
    parts.base = aliasPart(stem.substr(0, dot), 3);
    if (dot != std::string_view::npos) parts.ext = aliasPart(stem.substr(dot + 1), 3);
    if (parts.base.empty()) parts.base.push_back('_');
    return parts;
}

std::string aliasWith(const AliasStem& stem, size_t baseChars, uint32_t code, int digits) {
    char tail[12];
    // The width is a minimum: 0x2A in 4 digits gives "~002A", but a code too big for its digits
    // lengthens the alias.
    std::snprintf(tail, sizeof tail, "~%0*X", digits, static_cast<unsigned>(code));
    std::string alias = stem.base.substr(0, baseChars) + tail;
    if (!stem.ext.empty()) alias += "." + stem.ext;
    return alias;
}

std::string aliasFor(std::string_view hostName, unsigned salt) {
    uint32_t h = aliasHash(hostName, salt);
    // XORing the halves lets all 32 bits count: 0x12345678 folds to 444C. Three characters, the
    // tilde and four digits fill the eight allowed.
    return aliasWith(aliasStem(hostName), 3, ((h >> 16) ^ h) & 0xFFFF, 4);
}

}  // namespace vx
