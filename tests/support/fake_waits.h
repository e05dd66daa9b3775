#pragma once

#include "fake_clock.h"
#include "platform/waits.h"

#include <functional>
#include <thread>
#include <vector>

namespace morvane::testing {

// Records every wait and moves the fake clock on by it; nothing sleeps.
class FakeWaits : public Waits {
public:
    explicit FakeWaits(FakeClock& clock) : clock_(clock) {}
    void wait(std::chrono::milliseconds duration) override
    {
        // Two loggers racing for a lock in two threads: its polls take
        // their time, as the other holds the lock for real.
        if (sleepsBelowASecond && duration < std::chrono::seconds(1))
            std::this_thread::sleep_for(duration);
        if (onWait)
            onWait();
        waits.push_back(duration);
        clock_.advance(duration);
    }
    std::vector<std::chrono::milliseconds> waits;
    // Looks at what the windows show while a handler waits.
    std::function<void()> onWait;
    bool sleepsBelowASecond = false;

private:
    FakeClock& clock_;
};

} // namespace morvane::testing
