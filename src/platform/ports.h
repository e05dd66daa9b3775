#pragma once

#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/launcher.h"
#include "platform/serial.h"
#include "platform/udp.h"
#include "platform/waits.h"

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
