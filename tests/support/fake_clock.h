#pragma once

#include "ground/formats.h"
#include "ground/platform/clock.h"

namespace morvane::testing {

// A clock that stands still until a test or a wait moves it.
class FakeClock : public Clock {
public:
    explicit FakeClock(CivilTime start = {2026, 12, 23, 10, 30, 0}) : now_(FromCivil(start)) {}
    LocalTime now() override { return now_; }
    void set(const CivilTime& time) { now_ = FromCivil(time); }
    void advance(std::chrono::seconds by) { now_ += by; }

private:
    LocalTime now_;
};

} // namespace morvane::testing
