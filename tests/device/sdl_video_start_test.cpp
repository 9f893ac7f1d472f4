#include <gtest/gtest.h>

#include <string>

#include "sdl_video_start.h"

namespace vx {
namespace {

// What the display libraries wrote becomes part of one line on the user's terminal.
TEST(SdlVideoStart, TheFirstComplaintIsOneLineOfPrintableText) {
    struct Case {
        std::string written, line;
    } cases[] = {
        {"", ""},
        {"Maximum number of clients reached\nerror: XDG_RUNTIME_DIR is invalid\n", "Maximum number of clients reached"},
        {"\n  \n\tAuthorization required\t\n", "Authorization required"},
        {"no newline at the end", "no newline at the end"},
        {"\x1b]0;title\a\x1b[2Jcleared", "]0;title[2Jcleared"},
        {"eight-bit \x9b" "2J and \xc3\xa9", "eight-bit ?2J and ??"},
        {std::string(300, 'x'), std::string(160, 'x')},
    };
    for (const Case& c : cases) EXPECT_EQ(firstComplaint(c.written), c.line) << c.written;
}

}  // namespace
}  // namespace vx
