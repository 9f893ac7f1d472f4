#pragma once
// The paint of one of the system's own windows: begun when made, ended when it goes.
#include "desktop.h"
#include "painter.h"

namespace vx {

class ControlPaint {
public:
    ControlPaint(Desktop& d, Window& w) : desktop_(d), hps_(d.beginPaint(w, nullptr)), painter_(*d.ps(hps_), d.look()) {}
    ~ControlPaint() { desktop_.releasePS(hps_); }
    ControlPaint(const ControlPaint&) = delete;
    ControlPaint& operator=(const ControlPaint&) = delete;

    Painter& painter() { return painter_; }

private:
    Desktop& desktop_;
    HPS hps_;
    Painter painter_;
};

}  // namespace vx
