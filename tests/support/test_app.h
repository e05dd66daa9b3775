#pragma once

#include "app.h"
#include "fake_clock.h"
#include "fake_dialogs.h"
#include "fake_launcher.h"
#include "fake_waits.h"
#include "faulty_files.h"
#include "temp_drives.h"

namespace morvane::testing {

// One logger under test: fresh temporary drives, real files behind a fault
// injector, a still clock, scripted dialogs and recorded waits.
struct TestApp {
    TestApp() = default;
    // A second logging computer: its own drive C, the data drive Q of another.
    explicit TestApp(const std::filesystem::path& sharedQ) : disk(SharedMap(drives, sharedQ)) {}

    TempDrives drives;
    DiskFiles disk{drives.map()};
    FaultyFiles files{disk};
    FakeClock clock;
    FakeWaits waits{clock};
    FakeDialogs dialogs;
    FakeLauncher launcher;
    App app{Ports{files, clock, dialogs, waits, launcher}};

private:
    static DriveMap SharedMap(const TempDrives& own, const std::filesystem::path& q)
    {
        DriveMap map = own.map();
        map.map('Q', q);
        return map;
    }
};

} // namespace morvane::testing
