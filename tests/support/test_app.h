#pragma once

#include "forms/app.h"
#include "fake_ports.h"
#include "faulty_files.h"
#include "temp_drives.h"

namespace morvane::testing {

// One logger under test: fresh temporary drives, real files behind a fault
// injector, a still clock, scripted dialogs, recorded waits and GPS ports
// that the test feeds (the fakes of FakePorts).
struct TestApp : FakePorts {
    TestApp() = default;
    // A second logging computer: its own drive C, the data drive Q of another.
    explicit TestApp(const std::filesystem::path& sharedQ) : disk(SharedMap(drives, sharedQ)) {}
    // A logger whose GPS input comes through real ports.
    TestApp(SerialPort& realSerial, UdpReceiver& realUdp) : serialPort(&realSerial), udpReceiver(&realUdp) {}
    // A logger whose waits are real ones, for the windows' tests.
    explicit TestApp(Waits& realWaits) : waitsPort(&realWaits) {}

    TempDrives drives;
    DiskFiles disk{drives.map()};
    FaultyFiles files{disk};
    SerialPort* serialPort = &serial;
    UdpReceiver* udpReceiver = &udp;
    Waits* waitsPort = &waits;
    App app{Ports{files, clock, dialogs, *waitsPort, launcher, *serialPort, *udpReceiver}};

private:
    static DriveMap SharedMap(const TempDrives& own, const std::filesystem::path& q)
    {
        DriveMap map = own.map();
        map.map('Q', q);
        return map;
    }
};

} // namespace morvane::testing
