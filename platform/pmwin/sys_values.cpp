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

void SysValues::reset(Kind kind, int w, int h) {
    exists_.fill(false);
    const bool cells = kind == Kind::Cells;
    // Behaviour: the same on every device.
    define(SV_SWAPBUTTON, 0, 0, 1);
    define(SV_DBLCLKTIME, 500, 100, 5000);
    define(SV_CXDBLCLK, cells ? 1 : 4, 1, cells ? 4 : 32);
    define(SV_CYDBLCLK, cells ? 1 : 4, 1, cells ? 4 : 32);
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
    // Geometry of frames and controls, in the device's units.
    if (cells) {
        define(SV_CXSIZEBORDER, 1, 1, 2);
        define(SV_CYSIZEBORDER, 1, 1, 2);
        define(SV_CXBORDER, 1, 1, 1);
        define(SV_CYBORDER, 1, 1, 1);
        define(SV_CXDLGFRAME, 1, 1, 2);
        define(SV_CYDLGFRAME, 1, 1, 2);
        define(SV_CXVSCROLL, 1, 1, 3);
        define(SV_CYHSCROLL, 1, 1, 2);
        define(SV_CYVSCROLLARROW, 1, 1, 2);
        define(SV_CXHSCROLLARROW, 1, 1, 3);
        define(SV_CYVSLIDER, 1, 1, 2);
        define(SV_CXHSLIDER, 2, 1, 4);
        define(SV_CYTITLEBAR, 1, 1, 2);
        define(SV_CXMINMAXBUTTON, 3, 3, 5);
        define(SV_CYMINMAXBUTTON, 1, 1, 2);
        define(SV_CYMENU, 1, 1, 2);
    } else {
        define(SV_CXSIZEBORDER, 6, 1, 16);
        define(SV_CYSIZEBORDER, 6, 1, 16);
        define(SV_CXBORDER, 1, 1, 4);
        define(SV_CYBORDER, 1, 1, 4);
        define(SV_CXDLGFRAME, 4, 1, 16);
        define(SV_CYDLGFRAME, 4, 1, 16);
        define(SV_CXVSCROLL, 17, 8, 48);
        define(SV_CYHSCROLL, 17, 8, 48);
        define(SV_CYVSCROLLARROW, 17, 8, 48);
        define(SV_CXHSCROLLARROW, 17, 8, 48);
        define(SV_CYVSLIDER, 17, 6, 48);
        define(SV_CXHSLIDER, 17, 6, 48);
        define(SV_CYTITLEBAR, 20, 12, 48);
        define(SV_CXMINMAXBUTTON, 20, 12, 48);
        define(SV_CYMINMAXBUTTON, 20, 12, 48);
        define(SV_CYMENU, 20, 12, 48);
    }
    // What the device is, and counters the window system keeps itself.
    fixed(SV_CXSCREEN, w);
    fixed(SV_CYSCREEN, h);
    fixed(SV_CXFULLSCREEN, w);
    fixed(SV_CYFULLSCREEN, h - rules_[SV_CYTITLEBAR].value);
    fixed(SV_CXICON, cells ? 6 : 32);
    fixed(SV_CYICON, cells ? 3 : 32);
    fixed(SV_CXPOINTER, cells ? 1 : 32);
    fixed(SV_CYPOINTER, cells ? 1 : 32);
    fixed(SV_DEBUG, 0);
    fixed(SV_CMOUSEBUTTONS, 3);
    fixed(SV_POINTERLEVEL, 0);
    fixed(SV_CURSORLEVEL, 0);
    fixed(SV_TRACKRECTLEVEL, 0);
    fixed(SV_CTIMERS, 32);
    fixed(SV_MOUSEPRESENT, 1);
    fixed(SV_CXBYTEALIGN, cells ? 1 : 8);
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
    for (SHORT id : {SV_CXSCREEN, SV_CYSCREEN, SV_CXFULLSCREEN, SV_CYFULLSCREEN})
        rules_[id].min = rules_[id].max = rules_[id].value;
}

}  // namespace vx
