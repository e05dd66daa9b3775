#pragma once

#include "fake_clock.h"
#include "ground/platform/waits.h"

#include <vector>

namespace morvane::testing {

// Records every wait and moves the fake clock on by it; nothing sleeps.
class FakeWaits : public Waits {
public:
    explicit FakeWaits(FakeClock& clock) : clock_(clock) {}
    void wait(std::chrono::milliseconds duration) override
    {
        waits.push_back(duration);
        clock_.advance(std::chrono::duration_cast<std::chrono::seconds>(duration));
    }
    std::vector<std::chrono::milliseconds> waits;

private:
    FakeClock& clock_;
};

} // namespace morvane::testing
