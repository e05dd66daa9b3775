#pragma once

#include "platform/waits.h"

#include <functional>

namespace morvane::ui {

// A wait that keeps the windows painted and the timers and GPS input
// going. Before it starts, the windows are shown as the waiting handler
// has left them so far ("Saving Event" while a recording saves); what the
// operator does meanwhile is up to the window's gate, which drops it.
class QtWaits : public Waits {
public:
    // What shows the windows' state before each wait.
    void setBeforeWait(std::function<void()> show) { beforeWait_ = std::move(show); }

    void wait(std::chrono::milliseconds duration) override;

private:
    std::function<void()> beforeWait_;
};

} // namespace morvane::ui
