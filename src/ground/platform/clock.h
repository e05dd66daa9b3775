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
};

} // namespace morvane
