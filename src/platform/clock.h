#pragma once

#include <chrono>

namespace morvane {

// Local wall-clock time of the computer, to the second. The program does its
// own fixed-offset PST/PDT/UTC arithmetic on it, never the zone rules.
using LocalTime = std::chrono::local_seconds;

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() = 0;
    // Time on a clock that only goes forward, from any start: for how long
    // something has lasted, which a wall clock set back or forward (by the
    // operator, by a time sync) would get wrong.
    virtual std::chrono::milliseconds elapsed() = 0;
};

} // namespace morvane
