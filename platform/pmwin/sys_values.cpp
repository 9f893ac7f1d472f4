/*
 * Keeps a table of numeric settings indexed by id, each with a range and a flag that tells whether
 * set() may change it. An id is known only once define() or fixed() has marked it, so reset() has
 * to run before get() and set() are of use. The full-screen height is derived from the screen
 * height and the title bar height, so reset(), set() and screenResized() each work it out again.
 */
#include "sys_values.h"

namespace vx {

void SysValues::define(SHORT id, LONG value, LONG min, LONG max) {
    rules_[id] = {value, true, min, max};
    exists_[id] = true;
}

void SysValues::fixed(SHORT id, LONG value) {
    rules_[id] = {value, false, value, value};
    exists_[id] = true;
}

void SysValues::reset(std::span<const SysValueDefault> device, int w, int h) {
    // Only the marks are cleared: old rules stay in the array, but get() and set() ignore them
    // until the id is defined again.
    exists_.fill(false);
    // Behaviour: the same on every device.
    define(SV_SWAPBUTTON, 0, 0, 1);
    define(SV_DBLCLKTIME, 500, 100, 5000);
    define(SV_ALARM, 1, 0, 1);
    define(SV_CURSORRATE, 500, 50, 5000);
    define(SV_FIRSTSCROLLRATE, 200, 10, 2000);
    define(SV_SCROLLRATE, 50, 10, 1000);
    define(SV_NUMBEREDLISTS, 0, 0, 1);
    define(SV_WARNINGFREQ, 1000, 37, 20000);
    define(SV_NOTEFREQ, 2000, 37, 20000);
    define(SV_ERRORFREQ, 200, 37, 20000);
    define(SV_WARNINGDURATION, 50, 0, 2000);
    define(SV_NOTEDURATION, 50, 0, 2000);
    define(SV_ERRORDURATION, 100, 0, 2000);
    // Geometry of frames and controls and what the device is, in its own units.
    for (const SysValueDefault& v : device) {
        // define() and fixed() index the arrays unchecked, so ids outside them are dropped here. A
        // device entry replaces a default above that has the same id.
        if (v.id < 0 || v.id >= SV_CSYSVALUES) continue;
        if (v.settable)
            define(v.id, v.value, v.min, v.max);
        else
            fixed(v.id, v.value);
    }
    // The screen, and counters the window system keeps itself.
    fixed(SV_CXSCREEN, w);
    fixed(SV_CYSCREEN, h);
    fixed(SV_CXFULLSCREEN, w);
    // Has to follow the device loop, which can supply the title bar height: 480 less 20 gives 460.
    fixed(SV_CYFULLSCREEN, h - rules_[SV_CYTITLEBAR].value);
    fixed(SV_DEBUG, 0);
    fixed(SV_CMOUSEBUTTONS, 3);
    fixed(SV_POINTERLEVEL, 0);
    fixed(SV_CURSORLEVEL, 0);
    fixed(SV_TRACKRECTLEVEL, 0);
    fixed(SV_CTIMERS, 32);
    fixed(SV_MOUSEPRESENT, 1);
    fixed(SV_CYBYTEALIGN, 1);
}

bool SysValues::set(SHORT id, LONG value) {
    if (!known(id)) return false;
    SysValueRule& r = rules_[id];
    if (!r.settable || value < r.min || value > r.max) return false;
    r.value = value;
    if (id == SV_CYTITLEBAR) rules_[SV_CYFULLSCREEN].value = rules_[SV_CYSCREEN].value - value;
    return true;
}

void SysValues::screenResized(int w, int h) {
    rules_[SV_CXSCREEN].value = rules_[SV_CXFULLSCREEN].value = w;
    rules_[SV_CYSCREEN].value = h;
    rules_[SV_CYFULLSCREEN].value = h - rules_[SV_CYTITLEBAR].value;
    // Read-only values keep min and max equal to the value, as fixed() leaves them.
    for (SHORT id : {SV_CXSCREEN, SV_CYSCREEN, SV_CXFULLSCREEN, SV_CYFULLSCREEN})
        rules_[id].min = rules_[id].max = rules_[id].value;
}

}  // namespace vx
