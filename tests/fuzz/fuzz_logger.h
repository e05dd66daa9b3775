#pragma once

#include "answering_dialogs.h"
#include "forms/app.h"
#include "flows/configuration_load.h"
#include "ground/configuration.h"
#include "fake_clock.h"
#include "fake_gps_ports.h"
#include "fake_launcher.h"
#include "fake_waits.h"
#include "platform/disk_files.h"
#include "flows/startup.h"
#include "temp_drives.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace morvane::fuzzing {

// One logging computer per fuzz input: fresh drives holding the start-up
// fixture in C:\Morvane\ (configuration, lists, cruise 2612SH) and the
// shared data folder Q:\Events\ with event number 57, real files, a still
// clock, waits that only move it, dialogs that answer everything and GPS
// ports the target feeds.
struct FuzzLogger {
    FuzzLogger()
    {
        drives.copyFixture("startup", "C:\\Morvane\\");
        drives.write("Q:\\Events\\EventNumber.txt", "57\r\n");
    }

    // The main window's whole load, as the program starts. The fixture
    // always starts, so a refusal is a fault of its own.
    void load()
    {
        if (!LoadMainWindow(app))
            std::abort();
    }
    // Only the configuration and the values derived from it: enough for a
    // reader that needs no other window state, and far quicker per input
    // than the whole load with its 2,000-row events grid.
    void configure() { LoadConfiguration(app); }

    testing::TempDrives drives;
    DiskFiles files{drives.map()};
    testing::FakeClock clock;
    testing::FakeWaits waits{clock};
    AnsweringDialogs dialogs;
    testing::FakeLauncher launcher;
    testing::FakeSerialPort serial;
    testing::FakeUdpReceiver udp;
    App app{Ports{files, clock, dialogs, waits, launcher, serial, udp}};
};

inline std::string Bytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace morvane::fuzzing
