#pragma once

#include "fake_clock.h"
#include "fake_dialogs.h"
#include "fake_gps_ports.h"
#include "fake_launcher.h"
#include "fake_waits.h"
#include "platform/ports.h"

namespace morvane::testing {

// The fakes of every port but the files, for a logger over files of the
// caller's own (a fault injector, a tally, a disk that dies).
struct FakePorts {
    FakeClock clock;
    FakeWaits waits{clock};
    FakeDialogs dialogs;
    FakeLauncher launcher;
    FakeSerialPort serial;
    FakeUdpReceiver udp;
    Ports over(Files& files) { return Ports{files, clock, dialogs, waits, launcher, serial, udp}; }
};

} // namespace morvane::testing
