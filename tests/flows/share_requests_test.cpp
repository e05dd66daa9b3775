#include "counting_files.h"
#include "cruise_fixture.h"
#include "fake_ports.h"
#include "logger.h"

#include "flows/main_buttons.h"
#include "flows/startup.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

// A logging computer on a cruise whose logs hold `rows` rows, its calls on
// the shared drive counted.
struct CountedLogger {
    explicit CountedLogger(int rows)
    {
        testing::PrepareCruise(drives, rows, "LASTEVENT");
        fakes.clock.set({2026, 12, 23, 10, 30, 0});
        EXPECT_TRUE(LoadMainWindow(app));
        fakes.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
        Command1_Click(app, 0);
    }
    // The shared-drive requests of one RECORD EVENT, a new fix each time.
    long long record()
    {
        testing::Logger::Fix(app, "10:30:" + std::to_string(10 + ++recorded), "18:30:00");
        app.frmActivity.Combo1.text = "CTD DEPLOYED";
        const long long before = files.sharedRequests;
        Command1_Click(app, 0);
        EXPECT_EQ(app.frmActivity.Command1[0].text, "RECORD EVENT");
        return files.sharedRequests - before;
    }
    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    testing::CountingFiles files{disk, "Q:\\"};
    testing::FakePorts fakes;
    App app{fakes.over(files)};
    int recorded = 0;
};

// Each request on a share is a round trip to its server, and the operator
// waits for all of them: a recording makes no more than it does now, and as
// many on a long cruise as on a short one. Now: two locks (the number's,
// then the logs' for every shared row: each made, holder written, holder
// read back, removed), every shared append read back on the handle that
// found the log's end, and the holder looked at again before
// the number and last-event files are replaced; a file on this disk is read
// without a look at its size (a share's file is looked at once more). The
// goal is 45; the suite prints the figure beside it.
TEST(ShareRequests, OneRecordingMakesNoMoreAtAnyLengthOfTheLogs)
{
    // Windows looks at the size of every file it reads whole, as of a share's.
#ifdef _WIN32
    constexpr long long kMost = 90;
#else
    constexpr long long kMost = 82;
#endif
    for (const int rows : {300, 30000}) {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        CountedLogger logger(rows);
        // The first recording finds the files; the next ones go to them.
        logger.record();
        const long long requests = logger.record();
        EXPECT_GT(requests, 0);
        EXPECT_LE(requests, kMost);
        EXPECT_EQ(logger.record(), requests);
        EXPECT_EQ(logger.drives.read("Q:\\Events\\EventNumber.txt"), std::to_string(rows + 3) + "\r\n");
    }
}

} // namespace
} // namespace morvane
