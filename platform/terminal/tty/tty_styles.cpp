#include "tty_styles.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "tty_capabilities.h"

namespace vx {

namespace {

// setf and setb number the eight colours blue first: swap red and blue.
int inBgrOrder(int index) { return (index & ~5) | ((index & 1) << 2) | ((index & 4) >> 2); }

void setColour(TtyColour& c, const TtyParamString& capability, int value, bool bgr) {
    c.value = value;
    std::string s;
    capability.append(s, bgr && value >= 0 && value < 16 ? inBgrOrder(value) : value);
    // No description comes near the limit; one that did would show its default colour.
    c.length = std::uint8_t(s.size() <= std::size_t(TtyColour::kMaxSequence) ? s.size() : 0);
    std::memcpy(c.sequence, s.data(), c.length);
    c.joins = c.length > 3 && s.compare(0, 2, "\x1b[") == 0 && s.back() == 'm' &&
              s.find_first_not_of("0123456789;", 2) == s.size() - 1;
}

}  // namespace

TtyStyleCache::TtyStyleCache(TtyColourMode mode, const TtyCapabilities& capabilities)
    : slots_(std::size_t(1) << kBits), mode_(mode), capabilities_(capabilities) {}

void TtyStyleCache::fill(TtyCellStyle& s, Rgb fg, Rgb bg) const {
    TtyCellColours colours = mapCellColours(mode_, fg, bg);
    s = {};
    if (colours.bold) s.attrs |= TtyBold;
    if (colours.reverse) s.attrs |= TtyReverse;
    if (mode_ == TtyColourMode::Mono) return;
    setColour(s.fg, capabilities_.foreground, colours.fg, capabilities_.colourOrderBgr);
    setColour(s.bg, capabilities_.background, colours.bg, capabilities_.colourOrderBgr);
}

const TtyCellStyle& TtyStyleCache::style(Rgb fg, Rgb bg) {
    std::uint64_t key = ((std::uint64_t(fg & 0xFFFFFF) << 24) | (bg & 0xFFFFFF)) + 1;
    // Runs of cells mostly share their colours.
    if (key == lastKey_) return slots_[last_].style;
    std::size_t mask = slots_.size() - 1;
    std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    for (; slots_[i].key != 0; i = (i + 1) & mask)
        if (slots_[i].key == key) {
            lastKey_ = key;
            last_ = i;
            return slots_[i].style;
        }
    if (used_ + 1 > slots_.size() * 3 / 4) {
        // Forgetting costs only the work of filling slots again.
        std::fill(slots_.begin(), slots_.end(), Slot{});
        used_ = 0;
        i = std::size_t((key * 0x9E3779B97F4A7C15ull) >> (64 - kBits));
    }
    slots_[i].key = key;
    fill(slots_[i].style, fg, bg);
    ++used_;
    lastKey_ = key;
    last_ = i;
    return slots_[i].style;
}

}  // namespace vx
