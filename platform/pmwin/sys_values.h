#pragma once
// The system values: each one read-only (it describes the device) or settable in a range
// that keeps the desktop usable.
#include <array>
#include <span>

#include "pmwin.h"

namespace vx {

struct SysValueRule {
    LONG value = 0;
    bool settable = false;
    LONG min = 0;
    LONG max = 0;
};

// A value whose default and range the device decides.
struct SysValueDefault {
    SHORT id = 0;
    LONG value = 0;
    LONG min = 0;
    LONG max = 0;
    bool settable = true;
};

class SysValues {
public:
    // The values the same on every device, then the device's own, then the screen's.
    void reset(std::span<const SysValueDefault> device, int screenW, int screenH);
    bool known(SHORT id) const { return id >= 0 && id < SV_CSYSVALUES && exists_[id]; }
    LONG get(SHORT id) const { return known(id) ? rules_[id].value : 0; }
    // False, and nothing changes, for an unknown id, a read-only value or a value out of range.
    bool set(SHORT id, LONG value);
    // The screen's size changed: the values that describe it follow.
    void screenResized(int w, int h);
    const SysValueRule& rule(SHORT id) const { return rules_[id]; }

private:
    void define(SHORT id, LONG value, LONG min, LONG max);
    void fixed(SHORT id, LONG value);
    std::array<SysValueRule, SV_CSYSVALUES> rules_{};
    std::array<bool, SV_CSYSVALUES> exists_{};
};

}  // namespace vx
