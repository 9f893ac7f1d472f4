#pragma once
// Code page 850, the text encoding inside the window system.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vx {

char32_t cp850ToUnicode(unsigned char c);
// The code page 850 byte for a code point, or -1 when the code page has none.
int unicodeToCp850(char32_t c);
// Upper case as the system folds it, for names and for lists alike: a letter with a capital
// in the code page becomes that capital; everything else stays as it is.
unsigned char cp850Upper(unsigned char c);
// UTF-8 encoding of one code point, appended to `out`.
void appendUtf8(std::string& out, char32_t ch);
// The same into `out`, which has room for four bytes; returns how many it took.
int encodeUtf8(char32_t ch, char* out);
// Decodes the UTF-8 sequence at `pos` and steps past it: U+FFFD, with `malformed` set, for one
// that is cut, overlong, a surrogate or beyond Unicode (which advances one byte).
char32_t decodeUtf8(std::string_view s, std::size_t& pos, bool& malformed);

}  // namespace vx
