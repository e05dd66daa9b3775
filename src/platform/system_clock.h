#pragma once

#include "platform/clock.h"

namespace morvane {

// The computer's own local date and time.
class SystemClock : public Clock {
public:
    LocalTime now() override;
    std::chrono::milliseconds elapsed() override;
};

} // namespace morvane
