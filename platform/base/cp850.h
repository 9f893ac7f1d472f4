#pragma once
// Code page 850, the text encoding inside the window system.
#include <cstdint>

namespace vx {

char32_t cp850ToUnicode(unsigned char c);
// The code page 850 byte for a code point, or -1 when the code page has none.
int unicodeToCp850(char32_t c);

}  // namespace vx
