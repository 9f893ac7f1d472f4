#pragma once
// Where the desktop reads the time from: the host's steady clock, or a clock that a test
// moves on by hand, so that timers can be tested without waiting for them.
#include <chrono>

namespace vx {

class Clock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;
};

class SteadyClock final : public Clock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

}  // namespace vx
