// A feed that stops (a cable pulled, gpsd ended): the position file keeps
// its last fix, and the poll must not go on showing it as live.
#include "flows/position_poll.h"
#include "logger.h"
#include "nav_app.h"

namespace morvane {
namespace {

using testing::Fix;
using testing::Logger;

TEST(SilentFeed, AfterItsSamplingPeriodsThereIsNoPositionAndRecordingAsks)
{
    Logger logger;
    logger.start();
    App& app = logger.app;
    FrmActivity& w = logger.w;
    // Julian event numbers leave status panel 1 to the position.
    app.config.NumberScheme = "JULIAN";
    const auto poll = [&](int second, const std::string& file) {
        // The PST clock eight hours behind the fix: live by its time.
        logger.clock.set({2026, 12, 23, 10, 30, second});
        logger.drives.write("Q:\\Events\\CurrPos.txt", file);
        PollPosition(app);
    };
    poll(1, Fix("231226", "183001"));
    EXPECT_EQ(w.StatusBar1.text(2), "GPS Status: GOOD");
    EXPECT_EQ(w.Text1[3].text, "32.86872");

    // Line 9 samples every 15 s; three periods pass without a new cycle.
    for (const int second : {16, 31})
        poll(second, Fix("231226", "183001"));
    EXPECT_EQ(w.StatusBar1.text(2), "GPS Status: GOOD") << "two periods are not yet silence";
    poll(46, Fix("231226", "183001"));
    EXPECT_EQ(w.StatusBar1.text(2), "GPS Status: SILENT");
    EXPECT_EQ(w.StatusBar1.text(1), "No new fix cycle in Q:\\Events\\CurrPos.txt for 45 s: the GPS feed is silent");
    EXPECT_EQ(w.Text1[3].text, "-99.00000");
    EXPECT_EQ(w.Text1[4].text, "-099.00000");
    EXPECT_EQ(app.nav.UtcDate, "") << "not the time of the last fix";
    EXPECT_EQ(app.nav.UtcTime, "");

    logger.dialogs.expect("Navigation fields not updated!", Answer::No);
    logger.record();
    EXPECT_FALSE(logger.drives.exists("C:\\Morvane\\2612SHEvents.csv"));

    // The feed is back.
    poll(50, Fix("231226", "183050"));
    EXPECT_EQ(w.StatusBar1.text(2), "GPS Status: GOOD");
    EXPECT_EQ(w.Text1[3].text, "32.86872");
    EXPECT_EQ(app.nav.UtcTime, "18:30:50");
}

} // namespace
} // namespace morvane
