// Which terminal sequences end only what they name, and which end every attribute too.
#include <gtest/gtest.h>

#include "tty_capabilities.h"

namespace vx {
namespace {

TEST(TtyCapabilities, TellsASequenceThatEndsOneAttributeFromOneThatEndsThemAll) {
    const std::pair<const char*, bool> cases[] = {
        {"\x1b[24m", true},      {"\x1b[24;27m", true},  {"\x9b" "24m", true},  {"\x1b[24m\x1b[10m", true},
        {"\x1b[m", false},       {"\x1b[0m", false},     {"\x1b[00m", false},   {"\x1b[0;24m", false},
        {"\x1b[;24m", false},    {"\x1b[24;m", false},   {"\x1b[24m\x1b[m", false},
        // Not select graphic rendition, or cut short: nothing says what it keeps.
        {"\x1b&d@", false},      {"\x1b[24", false},     {"\x1b[?24m", false},  {"", false},
    };
    for (auto [sequence, alone] : cases) {
        EXPECT_EQ(changesOnlyNamedAttributes(sequence), alone) << testing::PrintToString(std::string(sequence));
    }
}

}  // namespace
}  // namespace vx
