#pragma once
// The paint of one of the system's own windows: begun when made, ended when it goes.
#include "desktop.h"
#include "painter.h"

namespace vx {

class ControlPaint {
public:
    ControlPaint(Desktop& d, Window& w)
        : desktop_(d), hps_(d.beginPaint(w, &updateRect_)), painter_(*d.ps(hps_), d.look()),
          updated_(apiToSurface(w.bounds(), Rect{int(updateRect_.xLeft), int(updateRect_.yBottom),
                                                 int(updateRect_.xRight), int(updateRect_.yTop)})) {}
    ~ControlPaint() { desktop_.releasePS(hps_); }
    ControlPaint(const ControlPaint&) = delete;
    ControlPaint& operator=(const ControlPaint&) = delete;

    Painter& painter() { return painter_; }
    // The bounds of what needs painting, in the window's top-left coordinates: drawing
    // outside it is clipped away, so a control may leave out what lies wholly outside.
    const Rect& updated() const { return updated_; }

private:
    Desktop& desktop_;
    RECTL updateRect_{};
    HPS hps_;
    Painter painter_;
    Rect updated_;
};

}  // namespace vx
