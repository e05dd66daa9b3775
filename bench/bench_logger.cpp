#include "bench_logger.h"

#include "cruise_fixture.h"
#include "logger.h"

namespace morvane::bench {

BenchLogger::BenchLogger(int logRows)
{
    testing::PrepareCruise(drives, logRows, "LASTEVENT");
    fakes.clock.set({2026, 12, 23, 10, 30, 0});
    LoadMainWindow(app);
}

void BenchLogger::start()
{
    fakes.dialogs.expect("Press OK to Start, Cancel to config comm port", Answer::Ok);
    Command1_Click(app, 0);
}

void BenchLogger::record()
{
    // A new time each event, as the clock gives it, so no question is asked.
    testing::Logger::Fix(app, "10:30:" + std::to_string(++recorded_), "18:30:00");
    app.frmActivity.Combo1.text = "CTD DEPLOYED";
    Command1_Click(app, 0);
}

} // namespace morvane::bench
