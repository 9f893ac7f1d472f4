#pragma once
// The colour pair and attributes for each foreground and background, worked out once and
// kept: a present touches thousands of cells with a handful of colour combinations.
#include <cstdint>
#include <vector>

#include "tty_palette.h"

namespace vx {

struct TtyCellStyle {
    int pair = 0;
    unsigned attrs = 0;  // ncurses attr_t bits
};

class TtyStyleCache {
public:
    explicit TtyStyleCache(TtyColourMode mode);
    TtyColourMode mode() const { return mode_; }
    // Needs a started ncurses screen: misses allocate colour pairs there.
    TtyCellStyle style(Rgb fg, Rgb bg);

private:
    struct Slot {
        std::uint64_t key = 0;  // 0: empty
        TtyCellStyle style;
    };
    static constexpr int kBits = 10;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    TtyColourMode mode_;
    std::uint64_t lastKey_ = 0;
    TtyCellStyle last_;
};

}  // namespace vx
