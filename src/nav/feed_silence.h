#pragma once

#include "ground/nav_state.h"

#include <chrono>
#include <string_view>

namespace morvane {

// The GPS window collects every 5 seconds: a position file read more often
// than that shows the same cycle without the feed having stopped.
constexpr std::chrono::milliseconds kCollectionPeriod{5000};

// How long a feed may give no new fix cycle before it counts as silent:
// the sampling periods of nav.SilentPeriods, each at least a collection.
std::chrono::milliseconds SilenceAfter(const Nav& nav, std::chrono::milliseconds samplingPeriod);

// Whether the feed has given no new fix cycle for `after`: cycle is the
// primary sentence just read, remembered with the time it first came.
bool FeedIsSilent(Nav& nav, std::string_view cycle, LocalTime now, std::chrono::milliseconds after);

} // namespace morvane
