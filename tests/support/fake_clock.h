#pragma once

#include "ground/formats.h"
#include "platform/clock.h"

namespace morvane::testing {

// A clock that stands still until a test or a wait moves it.
class FakeClock : public Clock {
public:
    explicit FakeClock(CivilTime start = {2026, 12, 23, 10, 30, 0}) : now_(FromCivil(start)) {}
    LocalTime now() override { return now_; }
    std::chrono::milliseconds elapsed() override { return elapsed_; }
    void set(const CivilTime& time) { now_ = FromCivil(time); }
    // The wall clock moves by whole seconds only as they fill up.
    template <typename Rep, typename Period> void advance(std::chrono::duration<Rep, Period> by)
    {
        const auto before = std::chrono::duration_cast<std::chrono::seconds>(elapsed_);
        elapsed_ += std::chrono::duration_cast<std::chrono::milliseconds>(by);
        now_ += std::chrono::duration_cast<std::chrono::seconds>(elapsed_) - before;
    }

private:
    LocalTime now_;
    std::chrono::milliseconds elapsed_{0};
};

} // namespace morvane::testing
