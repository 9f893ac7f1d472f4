#pragma once
// The line steps the terminal figures are the mean of: Down to the end of the table, then Up
// to its start, and again, so that every step moves the table and the slider goes its whole
// way, as a reader's scrolling does.
#include "client.h"

namespace bench {

constexpr int kSweepSteps = 200;

class LineSweep {
public:
    // Whether the next step goes down; turns at either end of the range.
    bool nextDown() {
        if (down_ && sVscrollPos >= sVscrollMax) down_ = false;
        else if (!down_ && sVscrollPos <= 0) down_ = true;
        return down_;
    }

private:
    bool down_ = true;
};

}  // namespace bench
