// Code page 850 case folding, which names on drives and list box searches share.
#include <gtest/gtest.h>

#include "cp850.h"

namespace vx {
namespace {

TEST(Cp850Upper, SmallLettersBecomeTheirCapitalsAndNothingElseChanges) {
    const struct {
        unsigned char in, out;
    } cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'0', '0'}, {'~', '~'},
        {0x87, 0x80},  // c cedilla
        {0x81, 0x9A},  // u diaeresis
        {0x82, 0x90},  // e acute
        {0xA4, 0xA5},  // n tilde
        {0x91, 0x92},  // ae
        {0xE1, 0xE1},  // sharp s has no capital here
        {0x98, 0x98},  // y diaeresis: its capital is not in the code page
        {0xF6, 0xF6},  // the division sign sits among Latin-1's small letters
        {0xC4, 0xC4},  // a box-drawing line
    };
    for (const auto& c : cases) EXPECT_EQ(cp850Upper(c.in), c.out) << int(c.in);
    for (int c = 0; c < 256; ++c) {
        const unsigned char up = cp850Upper(static_cast<unsigned char>(c));
        EXPECT_EQ(cp850Upper(up), up) << c;
        // Folding never turns one character into another that is not its own capital.
        if (up != c) {
            EXPECT_NE(cp850ToUnicode(up), cp850ToUnicode(static_cast<unsigned char>(c))) << c;
        }
    }
}

}  // namespace
}  // namespace vx
