#pragma once
// The terminal colours, attributes and colour sequences for each foreground and background,
// worked out once and kept: a present touches thousands of cells with a handful of colour
// combinations.
#include <cstdint>
#include <vector>

#include "tty_palette.h"

namespace vx {

struct TtyCapabilities;

enum TtyAttr : std::uint8_t {
    TtyBold = 1,
    TtyUnderline = 2,
    TtyReverse = 4,
    TtyAltCharset = 8,
};

// One colour as the terminal is told it: a palette index or RGB value, and its sequence.
struct TtyColour {
    static constexpr int kMaxSequence = 47;
    int value = -1;  // -1: none (mono)
    std::uint8_t length = 0;
    // "ESC [ parameters m" alone, which joins another such sequence into one.
    bool joins = false;
    char sequence[kMaxSequence];
};

struct TtyCellStyle {
    TtyColour fg;
    TtyColour bg;
    std::uint8_t attrs = 0;  // TtyBold, TtyReverse
};

class TtyStyleCache {
public:
    // Sequences come from `capabilities`, which must outlive the cache.
    TtyStyleCache(TtyColourMode mode, const TtyCapabilities& capabilities);
    TtyColourMode mode() const { return mode_; }
    // Valid until the next call.
    const TtyCellStyle& style(Rgb fg, Rgb bg);

private:
    struct Slot {
        std::uint64_t key = 0;  // 0: empty
        TtyCellStyle style;
    };
    void fill(TtyCellStyle& s, Rgb fg, Rgb bg) const;

    static constexpr int kBits = 9;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    TtyColourMode mode_;
    const TtyCapabilities& capabilities_;
    std::uint64_t lastKey_ = 0;
    std::size_t last_ = 0;
};

}  // namespace vx
