#pragma once

#include "fake_ports.h"
#include "tally_files.h"
#include "temp_drives.h"

#include "flows/main_buttons.h"
#include "flows/startup.h"
#include "forms/app.h"

#include <string>

namespace morvane::bench {

// A logging computer of the test fixture on real temporary drives, its
// file calls tallied; nothing waits for real.
struct BenchLogger {
    testing::TempDrives drives;
    DiskFiles disk{drives.map()};
    TallyFiles files{disk};
    testing::FakePorts fakes;
    App app{fakes.over(files)};

    // A cruise of PrepareCruise, started up.
    explicit BenchLogger(int logRows = 0);
    // Start-up and Start, at the fixture's position time.
    void start();
    // One RECORD EVENT with the navigation boxes as a poll leaves them.
    void record();

private:
    int recorded_ = 0;
};

} // namespace morvane::bench
