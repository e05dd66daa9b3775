/*
 * Checks how long the same GPS cycle may be read again before the feed counts as silent.
 * SilenceAfter works out the limit from the settings, and FeedIsSilent keeps the last cycle and
 * its time in Nav, so the order of its calls matters.
 */
#include "nav/feed_silence.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

using namespace std::chrono_literals;

TEST(FeedSilence, NoNewCycleForTheConfiguredSamplingPeriodsIsSilence)
{
    // The limit itself is already silence: 3 x 15 s is 45 s, so 44 s is not silent and 45 s is.
    // With 1 s sampling, three periods would be 3 s, but 15 s holds as the least for three.
    const struct {
        const char* name;
        int periods;
        std::chrono::milliseconds sampling;
        std::chrono::seconds unchanged; // since the cycle first came
        bool silent;
    } cases[] = {
        {"within three periods of 15 s", 3, 15000ms, 44s, false},
        {"three periods of 15 s", 3, 15000ms, 45s, true},
        {"one period", 1, 20000ms, 20s, true},
        // Sampled faster than the GPS window collects: the same cycle is
        // read again while the feed is live.
        {"three periods of 1 s, within three collections", 3, 1000ms, 14s, false},
        {"three collections", 3, 1000ms, 15s, true},
        {"no periods are taken as one", 0, 15000ms, 14s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Nav for each case, since a cycle remembered from the one before would spoil the
        // first call.
        Nav nav;
        nav.SilentPeriods = c.periods;
        const LocalTime start{std::chrono::days{20000}};
        const auto after = SilenceAfter(nav, c.sampling);
        // This call stores the cycle and its time; the next measures from there with the same
        // text.
        EXPECT_FALSE(FeedIsSilent(nav, "$GPGGA,183001.00,...", start, after)) << "a new cycle";
        EXPECT_EQ(FeedIsSilent(nav, "$GPGGA,183001.00,...", start + c.unchanged, after), c.silent);
        EXPECT_FALSE(FeedIsSilent(nav, "$GPGGA,183006.00,...", start + c.unchanged + 1s, after))
            << "the next cycle ends the silence";
    }
}

} // namespace
} // namespace morvane
