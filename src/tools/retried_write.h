#pragma once

#include "forms/app.h"

#include <functional>
#include <string>

namespace morvane {

// A write that fails is tried again after this long, this many times.
constexpr auto kWriteRetryWait = std::chrono::seconds(2);
constexpr int kWriteRetries = 3;

// Runs a step that writes a file; when it fails (FileError), waits and runs
// it again, up to kWriteRetries more times. When every try failed, says
// which file could not be written, followed by `consequence`, and returns
// false.
bool WriteWithRetries(App& app, const std::function<void()>& step, const std::string& consequence);

} // namespace morvane
