#pragma once

#include <functional>

namespace morvane::ui {

// Runs an operator's handler through the main window, so that it waits its
// turn behind the one at work; false when the handler was dropped because
// another was at work.
using Runner = std::function<bool(const std::function<void()>&)>;

} // namespace morvane::ui
