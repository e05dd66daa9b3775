#pragma once

#include "ground/platform/waits.h"

namespace morvane::ui {

// Keeps the windows painted and the timers ticking through a wait, while
// the operator's input waits until it is over.
class QtWaits : public Waits {
public:
    void wait(std::chrono::milliseconds duration) override;
};

} // namespace morvane::ui
