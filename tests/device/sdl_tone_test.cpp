#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "sdl_tone.h"

namespace vx {
namespace {

// A period has two sign changes, so 440 Hz for 100 ms gives about 2 * 44 = 88. Zero counts as
// positive.
int signChanges(const std::vector<std::int16_t>& s) {
    int n = 0;
    for (std::size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}

TEST(SdlTone, ABurstOfTheFrequencyThatStartsAndEndsSilent) {
    std::vector<std::int16_t> s;
    synthesizeTone(440, 100, 22050, s);
    ASSERT_EQ(s.size(), 2205u);
    EXPECT_NEAR(signChanges(s), 88, 2);
    EXPECT_LT(std::abs(s.front()), 50);
    EXPECT_LT(std::abs(s.back()), 50);
    auto peak = *std::max_element(s.begin(), s.end());
    EXPECT_GT(peak, 9000);
    EXPECT_LT(peak, 11000);  // loud enough to hear, far from clipping
}

TEST(SdlTone, OutOfRangeRequestsAreHeldToWhatCanPlay) {
    std::vector<std::int16_t> s;
    synthesizeTone(440, 0, 22050, s);
    EXPECT_TRUE(s.empty());
    synthesizeTone(440, -5, 22050, s);
    EXPECT_TRUE(s.empty());
    synthesizeTone(440, 60000, 22050, s);
    EXPECT_EQ(s.size(), 10u * 22050);
    synthesizeTone(50000, 100, 22050, s);
    EXPECT_LE(signChanges(s), 2 * 11025 / 10 + 2);
    // 1 Hz is raised to about 37 Hz: 37 periods in this second, 74 changes.
    synthesizeTone(1, 1000, 22050, s);
    EXPECT_NEAR(signChanges(s), 2 * 37, 2);
    synthesizeTone(440, 1, 22050, s);  // shorter than both fades together
    EXPECT_EQ(s.size(), 22u);
}

}  // namespace
}  // namespace vx
