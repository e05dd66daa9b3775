#pragma once

#include "platform/waits.h"

#include <chrono>
#include <thread>

namespace morvane::campaigns {

// Real blocking waits, shortened by a factor so that a campaign of
// hundreds of recordings keeps the logger's rhythm in less time.
class ScaledWaits : public Waits {
public:
    explicit ScaledWaits(double scale) : scale_(scale) {}
    void wait(std::chrono::milliseconds duration) override
    {
        std::this_thread::sleep_for(
            std::chrono::duration<double, std::milli>(static_cast<double>(duration.count()) * scale_));
    }

private:
    double scale_;
};

} // namespace morvane::campaigns
