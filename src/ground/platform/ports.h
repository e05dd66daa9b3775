#pragma once

#include "ground/platform/clock.h"
#include "ground/platform/dialogs.h"
#include "ground/platform/files.h"
#include "ground/platform/launcher.h"
#include "ground/platform/serial.h"
#include "ground/platform/udp.h"
#include "ground/platform/waits.h"

namespace morvane {

// Everything through which the core reaches the machine.
struct Ports {
    Files& files;
    Clock& clock;
    Dialogs& dialogs;
    Waits& waits;
    Launcher& launcher;
    SerialPort& serial; // the GPS receiver
    UdpReceiver& udp;   // NMEA sentences over the network
};

} // namespace morvane
