#pragma once
// Code page 850, the text encoding inside the window system.
#include <cstdint>
#include <string>

namespace vx {

char32_t cp850ToUnicode(unsigned char c);
// The code page 850 byte for a code point, or -1 when the code page has none.
int unicodeToCp850(char32_t c);
// Upper case as the system folds it, for names and for lists alike: a letter with a capital
// in the code page becomes that capital; everything else stays as it is.
unsigned char cp850Upper(unsigned char c);
// UTF-8 encoding of one code point, appended to `out`.
void appendUtf8(std::string& out, char32_t ch);

}  // namespace vx
