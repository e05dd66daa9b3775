#pragma once

#include <functional>
#include <string>

namespace morvane::bench {

// A benchmark that runs the subject and its floor by turns, so that both
// see the same machine: the timings get name + "/subject" and
// name + "/floor", each in nanoseconds per run. `prepare`, untimed, runs
// before each subject.
void RegisterPair(const std::string& name, std::function<void()> subject, std::function<void()> floor,
                  int iterations = 0, std::function<void()> prepare = {});

inline std::string Subject(const std::string& name) { return name + "/subject"; }
inline std::string Floor(const std::string& name) { return name + "/floor"; }

} // namespace morvane::bench
