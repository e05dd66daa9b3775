/*
 * Calls a feed silent once its cycle text has stayed the same for long enough, counted from when
 * Nav first saw that text.
 */
#include "nav/feed_silence.h"

#include <algorithm>

namespace morvane {

std::chrono::milliseconds SilenceAfter(const Nav& nav, std::chrono::milliseconds samplingPeriod)
{
    // Three silent periods of 2 s sampling give 3 * 5 s = 15 s.
    return std::max(nav.SilentPeriods, 1) * std::max(samplingPeriod, kCollectionPeriod);
}

bool FeedIsSilent(Nav& nav, std::string_view cycle, LocalTime now, std::chrono::milliseconds after)
{
    if (cycle != nav.LastCycle) {
        nav.LastCycle.assign(cycle);
        nav.LastCycleSince = now;
        return false;
    }
    return now - nav.LastCycleSince >= after;
}

} // namespace morvane
