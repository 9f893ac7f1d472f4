#include "tty_styles.h"

#include "tty_curses.h"

namespace vx {

TtyStyleCache::TtyStyleCache(TtyColourMode mode) : slots_(std::size_t(1) << kBits), mode_(mode) {}

TtyCellStyle TtyStyleCache::style(Rgb fg, Rgb bg) {
    std::uint64_t key = ((std::uint64_t(fg & 0xFFFFFF) << 24) | (bg & 0xFFFFFF)) + 1;
    // Runs of cells mostly share their colours.
    if (key == lastKey_) return last_;
    std::size_t mask = slots_.size() - 1;
    std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    for (; slots_[i].key != 0; i = (i + 1) & mask)
        if (slots_[i].key == key) {
            lastKey_ = key;
            last_ = slots_[i].style;
            return last_;
        }
    TtyCellColours colours = mapCellColours(mode_, fg, bg);
    TtyCellStyle s;
    if (colours.bold) s.attrs |= A_BOLD;
    if (colours.reverse) s.attrs |= A_REVERSE;
    // alloc_pair shares pairs between equal combinations and recycles the oldest when
    // the terminal runs out.
    if (mode_ != TtyColourMode::Mono) s.pair = std::max(0, alloc_pair(colours.fg, colours.bg));
    if (used_ + 1 > slots_.size() * 3 / 4) {
        // Forgetting costs only lookups: ncurses still holds the pairs.
        std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
        i = std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    }
    slots_[i] = {key, s};
    ++used_;
    lastKey_ = key;
    last_ = s;
    return s;
}

}  // namespace vx
